#pragma once

#include <functional>
#include <memory>
#include <string>

class Audio;
struct Mix_Chunk;

// A track is decoded whole and loops on the music channel; at most the one playing and the next are held.
using Tune = std::shared_ptr<Mix_Chunk>;

// A track decoded whole, at the rate and on the channels the mixer plays, or null when the file holds none or `replaced`
// turns true before its end. It is decoded here rather than by the mixer, which would hold every sound still for as long
// as that takes, the fade of the track before included; and a block at a time, so that it stops at once once replaced.
Tune decodeTrack(const std::string& file, const std::function<bool()>& replaced);

using TrackDecoder = std::function<Tune(const std::string& file, const std::function<bool()>& replaced)>;
// The machine's sound device, decoding its music with this, for a test that must see what is decoded.
std::unique_ptr<Audio> openSoundDevice(TrackDecoder decode);
