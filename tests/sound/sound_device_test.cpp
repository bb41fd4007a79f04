// The game's own sound output, on a device that plays into nothing faster than real time.
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/missing.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace {

bool eventually(const std::function<bool()>& done) {
    for (int tries = 0; tries < 500; ++tries, std::this_thread::sleep_for(std::chrono::milliseconds(10)))
        if (done())
            return true;
    return false;
}

// The device does its work on a thread of its own, in order: a new volume shows that what came before it is done.
bool settled(Audio& device, float volume) {
    device.setMusicVolume(volume);
    return eventually([volume] { return Mix_VolumeMusic(-1) == static_cast<int>(volume * MIX_MAX_VOLUME); });
}

TEST(SoundDevice, AVolumeHoldsForTheNextTrackAStaleIdStopsNothingAndADamagedFilePlaysNothing) {
    SDL_setenv("SDL_AUDIODRIVER", "disk", true);
    SDL_setenv("SDL_DISKAUDIOFILE", "/dev/null", true);
    SDL_setenv("SDL_DISKAUDIODELAY", "1", true);
    files::addSearchFolder(std::filesystem::path(TABBERNOOK_RES_DIR).parent_path());
    std::unique_ptr<Audio> device = openSoundDevice();
    ASSERT_TRUE(device);

    device->setMusicVolume(0.25F);
    device->playMusic("res/sound/bus/busCrackBg1.mp3");
    ASSERT_TRUE(eventually([] { return Mix_PlayingMusic() == 1; }));
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);

    const Audio::EffectId ended = device->playEffect("res/sound/comEff/comBtnClose.mp3");
    ASSERT_TRUE(settled(*device, 0.5F));
    ASSERT_TRUE(eventually([] { return Mix_Playing(-1) == 0; }));
    // The next effect takes the channel that the ended one had.
    const Audio::EffectId held = device->playEffect("res/sound/bus/busEndBg2.mp3");
    device->pauseEffect(held);
    EXPECT_NE(held, ended);
    for (const Audio::EffectId stale : {ended, 0, held + 1})
        device->stopEffect(stale);
    ASSERT_TRUE(settled(*device, 0.75F));
    EXPECT_EQ(Mix_Playing(-1), 1);
    device->stopEffect(held);
    ASSERT_TRUE(settled(*device, 1));
    EXPECT_EQ(Mix_Playing(-1), 0);

    // A damaged file is reported and plays nothing; the music before it stops, as for any new track.
    const std::filesystem::path torn = std::filesystem::path(testing::TempDir()) / "res/sound/torn.mp3";
    std::filesystem::create_directories(torn.parent_path());
    std::ofstream(torn) << "ID3 and then nothing";
    files::addSearchFolder(testing::TempDir());
    takeMissing();
    device->playEffect("res/sound/torn.mp3");
    device->playMusic("res/sound/torn.mp3");
    ASSERT_TRUE(settled(*device, 0.5F));
    EXPECT_EQ(takeMissing(), std::vector<std::string>{"sound res/sound/torn.mp3"});
    EXPECT_EQ(Mix_Playing(-1) + Mix_PlayingMusic(), 0);
    device.reset();
    SDL_Quit();
}

} // namespace
