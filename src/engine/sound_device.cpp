#include "engine/audio.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/missing.h"
#include "engine/track_decoder.h"
#include "engine/worker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

namespace {

constexpr int SampleRate = 44100;
constexpr int BufferFrames = 512;
constexpr int Channels = 24;    // for effects
constexpr int MusicChannel = 0; // kept from the effects
constexpr int FirstEffectChannel = 1;
constexpr int AllChannels = -1;
constexpr int Looping = -1;
// Music that stops, pauses or gives way to another track fades out over this, sample by sample, and a track fades in
// over it, so that neither clicks. A track is let go, or paused, once a whole buffer has played silent.
constexpr int MusicFadeMilliseconds = 60;
constexpr int MusicFadeFrames = SampleRate * MusicFadeMilliseconds / 1000;
// A stopped effect fades out sample by sample over this, so that it ends without a burst of highs; the channel is let go
// some buffers later, when the fade has surely been heard.
constexpr int EffectStopFrames = SampleRate * 5 / 1000;
constexpr int EffectStopMilliseconds = 5 + 4 * 1000 * BufferFrames / SampleRate;

// Runs on the mixer's thread: samples are 16 bits, two channels.
template <typename Gain>
void scale(void* stream, int bytes, Gain gain) {
    auto* sample = static_cast<Sint16*>(stream);
    for (int frame = 0; frame < bytes / int(2 * sizeof(Sint16)); ++frame) {
        const double each = gain();
        for (int side = 0; side < 2; ++side, ++sample)
            *sample = static_cast<Sint16>(std::lround(*sample * each));
    }
}

// Every call goes through one worker, in order, so that nothing holds up a frame. Music goes through a loader first,
// which decodes a track without holding up the other calls.
class SoundDevice : public Audio {
public:
    explicit SoundDevice(TrackDecoder decode) : m_decode(std::move(decode)) {
        Mix_AllocateChannels(FirstEffectChannel + Channels);
        Mix_ReserveChannels(FirstEffectChannel);
    }
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    ~SoundDevice() override {
        m_loader.reset();
        {
            const std::scoped_lock lock(m_posting);
            m_open = false;
        }
        m_worker.reset();
        Mix_HaltChannel(AllChannels);
        m_tune.reset();
        m_nextTrack.reset();
        m_effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // The track before starts fading out while the next decodes, and what waited for it gives way to silence. A track
    // that a stop or another track replaces before it has decoded is dropped: it is not decoded, or not to the end, and
    // never heard.
    void playMusic(const std::string& path) override {
        const unsigned asked = ++m_musicAsked;
        m_loader->add([this, asked, path, file = files::fullPath(path)] {
            m_worker->add([this] {
                m_musicPaused = false;
                giveWay();
            });
            const auto replaced = [this, asked] { return m_musicAsked != asked; };
            const Tune tune = file.empty() || replaced() ? nullptr : m_decode(file, replaced);
            // A damaged file shows in decoding it; one that is not there, even when it is replaced.
            if (file.empty() || (!tune && !replaced()))
                reportMissing(Missing::Sound, path);
            if (replaced())
                return;
            m_worker->add([this, replaced, tune] {
                if (replaced())
                    return;
                m_nextTrack = tune;
                startNextTrack();
            });
        });
    }
    void stopMusic() override {
        ++m_musicAsked;
        music([this] { giveWay(); });
    }
    void pauseMusic() override {
        music([this] {
            m_musicPaused = true;
            m_fade.up = false;
        });
    }
    void resumeMusic() override {
        music([this] {
            m_musicPaused = false;
            if (!m_fadingOut)
                m_fade.up = true;
            Mix_Resume(MusicChannel);
        });
    }
    void setMusicVolume(float volume) override {
        music([this, volume] {
            m_musicVolume = static_cast<int>(volume * MIX_MAX_VOLUME);
            // A track on its way out keeps fading from where it was; the next one starts at the new volume.
            if (!m_nextTrack)
                Mix_Volume(MusicChannel, m_musicVolume);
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
        onEffectChannels([this](int channel) {
            if (Mix_Playing(channel))
                fadeOutEffect(channel);
        });
    }
    void pauseAllEffects() override { onEffectChannels(Mix_Pause); }
    void resumeAllEffects() override { onEffectChannels(Mix_Resume); }

private:
    // Where the music's gain heads, and how far it has come: a track fades in from silence, and fades out to it to
    // stop, to pause or to give way to the next.
    struct MusicFade {
        std::atomic<bool> up = false;
        int frames = 0;       // into the fade, by the mixer's thread
        int silentFrames = 0; // since it faded out
    };

    void music(std::function<void()> job) {
        m_loader->add([this, job = std::move(job)] { m_worker->add(job); });
    }

    void giveWay() {
        fadeOutMusic();
        m_nextTrack.emplace();
        startNextTrack();
    }

    // What is paused is not heard, so it stops at once.
    void fadeOutMusic() {
        if (!Mix_Playing(MusicChannel))
            return;
        if (Mix_Paused(MusicChannel)) {
            Mix_HaltChannel(MusicChannel);
            m_tune.reset();
            return;
        }
        m_fadingOut = true;
        m_fade.up = false;
    }

    // The music has played a buffer's length of silence: a stop or the next track lets it go, a pause holds it.
    void musicFaded() {
        if (m_fadingOut) {
            m_fadingOut = false;
            Mix_HaltChannel(MusicChannel);
            m_tune.reset();
            startNextTrack();
        } else if (m_musicPaused)
            Mix_Pause(MusicChannel);
    }

    // On the mixer's thread, which tells the worker once the music has faded out.
    static void fadeMusic(int /*channel*/, void* stream, int bytes, void* self) {
        auto& device = *static_cast<SoundDevice*>(self);
        MusicFade& fade = device.m_fade;
        const bool up = fade.up;
        bool faded = false;
        scale(stream, bytes, [&fade, &faded, up] {
            fade.frames = std::clamp(fade.frames + (up ? 1 : -1), 0, MusicFadeFrames);
            fade.silentFrames = fade.frames == 0 ? std::min(fade.silentFrames + 1, BufferFrames + 1) : 0;
            faded |= fade.silentFrames == BufferFrames;
            return std::pow(std::sin(M_PI / 2 * fade.frames / MusicFadeFrames), 2);
        });
        if (!faded)
            return;
        const std::scoped_lock lock(device.m_posting);
        if (device.m_open)
            device.m_worker->add([&device] { device.musicFaded(); });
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

    static void fadeOut(int /*channel*/, void* stream, int bytes, void* faded) {
        int& frames = *static_cast<int*>(faded);
        scale(stream, bytes, [&frames] {
            const int at = frames++;
            return at < EffectStopFrames ? std::pow(std::cos(M_PI / 2 * at / EffectStopFrames), 2) : 0;
        });
    }

    // Called again when the music in the way has faded out; until then, the next track waits.
    void startNextTrack() {
        if (!m_nextTrack || Mix_Playing(MusicChannel))
            return;
        m_tune = *std::move(m_nextTrack);
        m_nextTrack.reset();
        Mix_Volume(MusicChannel, m_musicVolume);
        if (!m_tune)
            return;
        m_fadingOut = false;
        m_fade.frames = 0;
        m_fade.silentFrames = 0;
        m_fade.up = !m_musicPaused;
        Mix_UnregisterAllEffects(MusicChannel);
        Mix_RegisterEffect(MusicChannel, &SoundDevice::fadeMusic, nullptr, this);
        if (Mix_PlayChannel(MusicChannel, m_tune.get(), Looping) < 0)
            logWarning("Music did not start: {}", Mix_GetError());
        else if (m_musicPaused)
            Mix_Pause(MusicChannel);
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
        onEffectChannels([this, id, command](int channel) {
            if (id != 0 && m_playing.at(channel) == id)
                command(channel);
        });
    }
    void onEffectChannels(auto command) {
        m_worker->add([command] {
            for (int channel = FirstEffectChannel; channel < FirstEffectChannel + Channels; ++channel)
                command(channel);
        });
    }

    Tune m_tune;
    std::optional<Tune> m_nextTrack; // empty: nothing waits; null: silence waits
    MusicFade m_fade;
    bool m_fadingOut = false;
    int m_musicVolume = MIX_MAX_VOLUME;
    bool m_musicPaused = false;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> m_effects;
    std::array<EffectId, FirstEffectChannel + Channels> m_playing{};
    std::array<int, FirstEffectChannel + Channels> m_fadedFrames{}; // by the mixer's thread, after a stop
    // Plays and stops, counted on the game's thread: a track asked for before the last one is replaced.
    std::atomic<unsigned> m_musicAsked = 0;
    TrackDecoder m_decode;
    std::mutex m_posting; // the mixer's thread tells the worker that the music has faded, while the device is open
    bool m_open = true;
    std::optional<Workers> m_worker{1};
    std::optional<Workers> m_loader{1};
};

} // namespace

std::unique_ptr<Audio> openSoundDevice(TrackDecoder decode) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferFrames) != 0) {
        logWarning("Playing without sound: {}", SDL_GetError());
        return nullptr;
    }
    return std::make_unique<SoundDevice>(std::move(decode));
}

std::unique_ptr<Audio> openSoundDevice() {
    return openSoundDevice(decodeTrack);
}
