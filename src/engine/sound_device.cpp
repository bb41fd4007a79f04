#include "engine/audio.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/missing.h"
#include "engine/worker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <map>
#include <optional>

namespace {

constexpr int SampleRate = 44100;
constexpr int BufferFrames = 1024;
constexpr int Channels = 24;
constexpr int AllChannels = -1;
// Music that stops or gives way to another track fades out over this, and a track fades in over it, so that neither
// clicks. The mixer steps the volume once a buffer: three steps.
constexpr int MusicFadeMilliseconds = 60;
// A stopped effect fades out sample by sample over this, so that it ends without a burst of highs; the channel is let go
// some buffers later, when the fade has surely been heard.
constexpr int EffectStopFrames = SampleRate * 5 / 1000;
constexpr int EffectStopMilliseconds = 5 + 4 * 1000 * BufferFrames / SampleRate;

using MusicPtr = std::unique_ptr<Mix_Music, void (*)(Mix_Music*)>;

// Every call goes through one worker, in order, so that decoding a file never holds up a frame.
class SoundDevice : public Audio {
public:
    SoundDevice() {
        Mix_AllocateChannels(Channels);
        listening = this;
        Mix_HookMusicFinished([] { listening->m_worker->add([] { listening->startNextTrack(); }); });
    }
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    ~SoundDevice() override {
        Mix_HookMusicFinished(nullptr);
        listening = nullptr;
        m_worker.reset();
        Mix_HaltChannel(AllChannels);
        Mix_HaltMusic();
        m_music.reset();
        m_nextTrack.reset();
        m_effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const std::string& path) override {
        m_worker->add([this, path, file = files::fullPath(path)] {
            fadeOutMusic();
            m_nextTrack.emplace(Mix_LoadMUS(file.c_str()), Mix_FreeMusic);
            if (!*m_nextTrack)
                reportMissing(Missing::Sound, path);
            m_nextPath = path;
            m_musicPaused = false;
            startNextTrack();
        });
    }
    void stopMusic() override {
        m_worker->add([this] {
            fadeOutMusic();
            m_nextTrack.emplace(nullptr, Mix_FreeMusic);
            startNextTrack();
        });
    }
    void pauseMusic() override {
        m_worker->add([this] {
            m_musicPaused = true;
            Mix_PauseMusic();
        });
    }
    void resumeMusic() override {
        m_worker->add([this] {
            m_musicPaused = false;
            Mix_ResumeMusic();
        });
    }
    void setMusicVolume(float volume) override {
        m_worker->add([this, volume] {
            m_musicVolume = static_cast<int>(volume * MIX_MAX_VOLUME);
            // A track on its way out keeps fading from where it was; the next one starts at the new volume.
            if (!m_nextTrack)
                Mix_VolumeMusic(m_musicVolume);
        });
    }

    void preloadEffect(const std::string& path) override {
        m_worker->add([this, path, file = files::fullPath(path)] { effect(path, file); });
    }
    EffectId playEffect(const std::string& path) override {
        const EffectId id = nextEffectId();
        m_worker->add([this, id, path, file = files::fullPath(path)] {
            Mix_Chunk* chunk = effect(path, file);
            if (const int channel = chunk ? Mix_PlayChannel(AllChannels, chunk, 0) : -1; channel >= 0)
                m_playing.at(channel) = id;
        });
        return id;
    }
    void stopEffect(EffectId id) override {
        onChannelOf(id, [this](int channel) { fadeOutEffect(channel); });
    }
    void pauseEffect(EffectId id) override { onChannelOf(id, Mix_Pause); }
    void resumeEffect(EffectId id) override { onChannelOf(id, Mix_Resume); }
    void stopAllEffects() override {
        m_worker->add([this] {
            for (int channel = 0; channel < Channels; ++channel)
                if (Mix_Playing(channel))
                    fadeOutEffect(channel);
        });
    }
    void pauseAllEffects() override {
        m_worker->add([] { Mix_Pause(AllChannels); });
    }
    void resumeAllEffects() override {
        m_worker->add([] { Mix_Resume(AllChannels); });
    }

private:
    // What is paused is not heard, so it stops at once.
    void fadeOutMusic() {
        if (m_musicPaused)
            Mix_HaltMusic();
        else
            Mix_FadeOutMusic(MusicFadeMilliseconds);
    }

    // What is paused is not heard, so it stops at once; the rest fades out within the next buffer.
    void fadeOutEffect(int channel) {
        m_playing.at(channel) = 0;
        if (Mix_Paused(channel)) {
            Mix_HaltChannel(channel);
            return;
        }
        Mix_UnregisterAllEffects(channel);
        m_fadedFrames.at(channel) = 0;
        Mix_RegisterEffect(channel, &SoundDevice::fadeOut, nullptr, &m_fadedFrames.at(channel));
        Mix_ExpireChannel(channel, EffectStopMilliseconds);
    }

    // Runs on the mixer's thread, on one channel's samples, in the device's format: 16 bits, two channels.
    static void fadeOut(int /*channel*/, void* stream, int bytes, void* faded) {
        auto* sample = static_cast<Sint16*>(stream);
        int& frames = *static_cast<int*>(faded);
        for (int frame = 0; frame < bytes / int(2 * sizeof(Sint16)); ++frame, ++frames) {
            const double gain = frames < EffectStopFrames ? std::pow(std::cos(M_PI / 2 * frames / EffectStopFrames), 2) : 0;
            for (int side = 0; side < 2; ++side, ++sample)
                *sample = static_cast<Sint16>(std::lround(*sample * gain));
        }
    }

    // Called again when the music in the way has faded out; until then, the next track waits.
    void startNextTrack() {
        if (!m_nextTrack || Mix_PlayingMusic())
            return;
        m_music = *std::move(m_nextTrack);
        m_nextTrack.reset();
        Mix_VolumeMusic(m_musicVolume);
        if (!m_music)
            return;
        if (Mix_FadeInMusic(m_music.get(), -1, MusicFadeMilliseconds) != 0)
            reportMissing(Missing::Sound, m_nextPath);
        else if (m_musicPaused)
            Mix_PauseMusic();
    }

    Mix_Chunk* effect(const std::string& path, const std::string& file) {
        const auto [entry, isNew] = m_effects.try_emplace(path);
        if (isNew)
            entry->second = {Mix_LoadWAV(file.c_str()), Mix_FreeChunk};
        if (!entry->second)
            reportMissing(Missing::Sound, path);
        return entry->second.get();
    }

    void onChannelOf(EffectId id, auto command) {
        m_worker->add([this, id, command] {
            for (int channel = 0; channel < Channels; ++channel)
                if (id != 0 && m_playing.at(channel) == id)
                    command(channel);
        });
    }

    static inline SoundDevice* listening = nullptr; // the mixer tells only one listener that music has ended

    MusicPtr m_music{nullptr, Mix_FreeMusic};
    std::optional<MusicPtr> m_nextTrack; // empty: nothing waits; null: silence waits
    std::string m_nextPath;
    int m_musicVolume = MIX_MAX_VOLUME;
    bool m_musicPaused = false;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> m_effects;
    std::array<EffectId, Channels> m_playing{};
    std::array<int, Channels> m_fadedFrames{}; // by the mixer's thread, after a stop
    std::optional<Workers> m_worker{1};
};

} // namespace

std::unique_ptr<Audio> openSoundDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferFrames) != 0) {
        logWarning("Playing without sound: {}", SDL_GetError());
        return nullptr;
    }
    return std::make_unique<SoundDevice>();
}
