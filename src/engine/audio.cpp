/*
 * Holds the current sound output and hands out a silent one without it.
 */
#include "engine/audio.h"

namespace {
std::unique_ptr<Audio> currentOutput;
}

Audio& audio() {
    static Audio silence;
    return currentOutput ? *currentOutput : silence;
}

void setAudio(std::unique_ptr<Audio> output) {
    currentOutput = std::move(output);
}
