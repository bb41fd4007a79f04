/*
 * Joins the features of the cat game into one scene. Entry builds them, picks the how-to-play
 * sheet or the greeting, and starts the tick that drives a round; after that m_intViewCatState
 * decides who gets a touch. What several features need also sits here: the choice between two
 * tunes, the pause around an advertisement and the return to the hub.
 */
#include "catgame/cat_game.h"

#include "engine/audio.h"

#include <fmt/format.h>

namespace catgame {

namespace {
constexpr double TickSeconds = 0.1;
}

void CatGame::onEnter() {
    // Sheets load first because the parts below are built from their frames. The ticket label must
    // also exist before startOpening, which sets its visibility.
    createFile();
    initData();
    createTickets();
    createPopup();
    createPlay();
    createOver();
    if (briefIsDue())
        startCatBrief();
    else
        startOpening();
    // Ticks from the lobby onwards; gameSystem ignores them until a round exists.
    startTick(TickSeconds, [this] { gameSystem(); });
    playEitherMusic(bgm::CatLobby1, bgm::CatLobby2);
}

void CatGame::createFile() {
    std::vector<std::string> paths;
    for (const char* name :
         {"Main1", "Main2", "Play1", "Play2", "Ui1", "Ui2", "Ui3", "Save1", "Save2", "Catch1", "Over1", "Brief1", "Brief2"})
        paths.push_back(fmt::format("res/New/catGame/catGame{}.plist", name));
    loadSheets(paths);
    // The lobby greets with it as soon as it is in.
    sheets().hurryFrames("catMainDesa");
}

bool CatGame::onTouchBegan(Point point) {
    if (m_intViewCatState == View::Lobby)
        touchMainCat(point);
    else if (m_intViewCatState == View::Play)
        touchPlayCat(point);
    return true;
}

void CatGame::playEitherMusic(int first, int second) const {
    // Rolls 1 to 5 give the first tune and 6 to 10 the second, so the odds are even.
    playMusic(randomInt(1, 10) <= 5 ? first : second);
}

void CatGame::showAdvertisement(int kind, std::function<void(int)> onResult) {
    pauseMenu();
    m_DataCommon->showReward(guard([this, onResult = std::move(onResult)](int result) {
                                 // The loop runs again before the result is handed on, as the
                                 // receiver may start timed actions or open a popup.
                                 resumeMenu();
                                 onResult(result);
                             }),
                             kind);
}

void CatGame::pauseMenu() {
    director().stopLoop();
    audio().pauseMusic();
    audio().pauseAllEffects();
}

void CatGame::resumeMenu() {
    director().startLoop();
    m_DataCommon->resumeSoundAll();
    m_DataCommon->m_intSoundResume = 1;
}

void CatGame::endCatGame() {
    m_DataCommon->m_intBgmStarted = 0;
    m_infoMom->changeDay(0); // Time has passed: the hub soon moves on to the next part of the day.
    returnToHub();
}

} // namespace catgame
