// Music, effects and vibration by number.
#include "core/data_common.h"

#include "engine/audio.h"
#include "engine/director.h"
#include "services/sound_table.h"

#include <algorithm>

namespace {

// The value of m_int_bgSound and m_int_effSound that mutes; the vibration setting likewise counts
// as on when it is 0.
constexpr int SwitchedOff = 1;
constexpr double VibrationSeconds = 0.3;

bool isCookingSound(int number) {
    return number >= sfx::Cook1 && number <= sfx::Cook4;
}
bool isSkillSound(int number) {
    return number >= sfx::Skill1 && number <= sfx::Skill3;
}
// These codes pick the stored handle of a skill sound already started, for pausing and resuming;
// the Skill numbers start one.
bool isKeptSkill(int code) {
    return code >= sfx::KeptSkill1 && code <= sfx::KeptSkill3;
}

} // namespace

void DataCommon::playBgm1(int number) {
    if (m_int_bgSound == SwitchedOff)
        return;
    stopBgm1();
    const Track track = number == bgm::Business ? businessTrack(m_infoMom->returnRaiting(), m_intBusBgmTurn) : musicTrack(number);
    // A number without a file keeps the former path, so the last music starts again, at the volume
    // of the new track.
    if (!track.path.empty())
        m_musicPath = track.path;
    m_musicPlaying = true;
    audio().setMusicVolume(track.volume);
    if (!m_musicPath.empty())
        audio().playMusic(m_musicPath);
}

void DataCommon::stopBgm1() {
    if (m_musicPlaying)
        audio().stopMusic();
    m_musicPlaying = false;
}

void DataCommon::stopBgm2() {
    audio().stopMusic();
    audio().stopAllEffects();
}

void DataCommon::pauseBgm1(int number) {
    // Only the business music is paused and resumed; a call for another number does nothing.
    if (number == bgm::Business && m_musicPlaying)
        audio().pauseMusic();
}

void DataCommon::resumeBgm1(int number) {
    if (number == bgm::Business && m_musicPlaying)
        audio().resumeMusic();
}

void DataCommon::playEff1(int number) {
    // Stands before the mute test, so the device still vibrates when effects are switched off.
    if (m_int_vibration == 0 && vibrates(number))
        audio().vibrate(VibrationSeconds);
    if (m_int_effSound == SwitchedOff) {
        m_lastEffect = 0;
        return;
    }
    // A number without a file repeats the last effect: the hub's entry cut-scene relies on it.
    if (std::string path = effectPath(number); !path.empty()) {
        m_lastEffect = number;
        m_lastEffectPath = std::move(path);
    }
    if (m_lastEffectPath.empty() || startedThisFrame(m_lastEffectPath))
        return;
    // Only one cooking handle is kept, so the running sound is stopped first; otherwise its handle
    // would be overwritten and stopEff1 could no longer reach it.
    if (isCookingSound(number))
        stopEff1(sfx::KeptCooking);

    const Audio::EffectId id = audio().playEffect(m_lastEffectPath);
    // Filed under m_lastEffect and not number, because a number without a file has just replayed
    // the last effect and the new handle belongs to that one.
    if (isSkillSound(m_lastEffect))
        m_skillSounds[m_lastEffect - sfx::Skill1] = id;
    else if (isCookingSound(m_lastEffect))
        m_cookingSound = id;
}

// One effect asked for twice in a frame, as when two stamps land at once, would play twice as loud and clip.
bool DataCommon::startedThisFrame(const std::string& effect) {
    const std::uint64_t frame = director().runningFrame();
    // The list covers a single frame and is emptied by the first request of the next.
    if (frame != m_effectsFrame) {
        m_effectsFrame = frame;
        m_effectsThisFrame.clear();
    }
    // Frame 0 gives nothing to compare with, so the request is neither recorded nor held back.
    if (frame == 0)
        return false;
    if (std::ranges::find(m_effectsThisFrame, effect) != m_effectsThisFrame.end())
        return true;
    m_effectsThisFrame.push_back(effect);
    return false;
}

void DataCommon::stopEff1(int code) {
    // Cooking is the one effect that can be stopped by code; other codes are ignored.
    if (code == sfx::KeptCooking)
        audio().stopEffect(m_cookingSound);
}

void DataCommon::pauseEff1(int code) {
    if (isKeptSkill(code))
        audio().pauseEffect(m_skillSounds[code - sfx::KeptSkill1]);
}

void DataCommon::resumeEff1(int code) {
    if (isKeptSkill(code))
        audio().resumeEffect(m_skillSounds[code - sfx::KeptSkill1]);
}

void DataCommon::resumeSoundAll() {
    audio().resumeMusic();
    audio().resumeAllEffects();
}

void DataCommon::sdPreload() {
    // Loaded ahead, so that the first play need not wait for the file.
    for (const std::string& path : preloadedEffects())
        audio().preloadEffect(path);
}
