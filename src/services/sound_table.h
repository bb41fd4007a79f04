#pragma once

#include <string>
#include <vector>

// Which file a sound number stands for. Some numbers draw one of several; a number without a file gives an empty path.

struct Track {
    std::string path{};
    float volume = 1;
};

Track musicTrack(int number);
/// The business day's music. The ordinary grades take their tunes in turn, and advance `turn`.
Track businessTrack(int grade, int& turn);

std::string effectPath(int number);
bool vibrates(int number);

/// The effects that must start without the delay of decoding them.
std::vector<std::string> preloadedEffects();
