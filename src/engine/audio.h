#pragma once

#include <memory>
#include <string>

// One looping music track and any number of effects; paths are "res/sound/...".
// This base class is the silent output that the game has without a sound device.
class Audio {
public:
    using EffectId = int; // Never reused; 0 and the ids of ended effects are harmless.

    virtual ~Audio() = default;

    // A track fades in, and a stop or the next track fades the one before out and then releases it: a few hundredths
    // of a second each, so that music never starts or ends with a click.
    virtual void playMusic(const std::string& /*path*/) {}
    virtual void stopMusic() {}
    virtual void pauseMusic() {}
    virtual void resumeMusic() {}
    // 0 to 1; also holds for the next track.
    virtual void setMusicVolume(float) {}

    virtual void preloadEffect(const std::string& /*path*/) {}
    virtual EffectId playEffect(const std::string& /*path*/) { return nextEffectId(); }
    virtual void stopEffect(EffectId) {}
    virtual void pauseEffect(EffectId) {}
    virtual void resumeEffect(EffectId) {}
    virtual void stopAllEffects() {}
    virtual void pauseAllEffects() {}
    virtual void resumeAllEffects() {}

    virtual void vibrate(double /*seconds*/) {}

protected:
    EffectId nextEffectId() { return ++m_lastEffectId; }

private:
    EffectId m_lastEffectId = 0;
};

Audio& audio();
// Null restores silence and releases the previous output.
void setAudio(std::unique_ptr<Audio> output);
// The machine's sound device, or null when it has none.
std::unique_ptr<Audio> openSoundDevice();
