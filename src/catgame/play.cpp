/*
 * Turns what the round decides into what the player sees and hears. m_round holds the hearts, the
 * stage and the rooms: gameSystem asks it for an event on each tick, touchPlayCat reports strikes
 * to it, and board, sounds and popups follow its answers. A missed wave and a wrong touch both end
 * in showLostHeart, which lets play go on, offers a revive or ends the round.
 */
#include "catgame/cat_game.h"

namespace catgame {

namespace {

constexpr int LateMusicStage = 3;

int pickVoice(int usual, int second, int third) {
    const int roll = randomInt(1, 10);
    // Of ten rolls, 1 to 4 give the usual voice, 5 to 7 the second and 8 to 10 the third.
    return roll <= 4 ? usual : roll <= 7 ? second : third;
}

} // namespace

void Play::startRound(int hearts) {
    CatGame& game = scene();
    game.m_intViewCatState = View::Play;
    m_round.emplace(game.m_infoMom->m_intCatPricePlus, game.m_infoMom->m_intPop, hearts);
    initRePlay();
    game.playEitherMusic(bgm::CatPlay1, bgm::CatPlay2);
}

void Play::initRePlay() {
    CatGame& game = scene();
    game.setDifficult(*m_round);
    // Stages count from 1 and the looks from 0, so stage 3 takes StageLooks[2].
    game.showBanner(StageLooks[m_round->stage() - 1]);
    // Tested for equality, so the late music starts on reaching this stage and is not started
    // again by later ones.
    if (m_round->stage() == LateMusicStage)
        game.playEitherMusic(bgm::CatLate1, bgm::CatLate2);
}

// The rooms must have been dressed by setDifficult before this, since rise plays the moves of the
// kind each room holds.
void Play::startGame() {
    CatGame& game = scene();
    m_round->raiseWave();
    game.showHearts(m_round->hearts());
    game.playEffect(sfx::CatRise);
    for (int room = 0; room < m_round->roomCount(); ++room)
        game.m_stuCatRoom[room].rise();
}

void Play::downGame() {
    scene().playEffect(sfx::CatSink);
    for (int room = 0; room < m_round->roomCount(); ++room)
        scene().m_stuCatRoom[room].sink();
}

void Play::gameSystem() {
    // The scene ticks from entry on, while the round is made only by startRound.
    if (!m_round)
        return;
    switch (m_round->tick()) {
    case TickEvent::None: break;
    case TickEvent::WaveSank: downGame(); break;
    case TickEvent::WaveMissed:
        downGame();
        showLostHeart();
        break;
    case TickEvent::WaveDrawn:
        // A new wave in the same stage rises at once; a new stage goes through initRePlay and its
        // banner instead.
        scene().setDifficult(*m_round);
        startGame();
        break;
    case TickEvent::StageReached: initRePlay(); break;
    }
}

void Play::touchPlayCat(Point point) {
    // Noted before the rooms are searched, so a touch that hits no cat counts as well.
    m_round->noteTouch();
    for (int room = 0; room < m_round->roomCount(); ++room) {
        StuCatRoom& shown = scene().m_stuCatRoom[room];
        // The loop goes on after a hit, so where pictures overlap one touch can strike more than
        // one cat.
        if (!m_round->canStrike(room) || !shown.catAt(point))
            continue;
        shown.showStruck();
        if (m_round->m_rooms[room].kind.item == Item::Food)
            successPrice(room);
        else
            failPrice(room);
    }
}

void Play::successPrice(int room) {
    scene().playEffect(pickVoice(sfx::CatSuccess3, sfx::CatSuccess1, sfx::CatSuccess2));
    scene().showGain(m_round->strike(room));
}

void Play::failPrice(int room) {
    CatGame& game = scene();
    game.playEffect(pickVoice(sfx::CatFail1, sfx::CatFail2, sfx::CatFail3));
    game.playEffect(sfx::CatBoom);
    // The strike must come before showLostHeart, which reads the hearts and the state it leaves
    // behind.
    game.showLoss(m_round->strike(room));
    showLostHeart();
}

void Play::showLostHeart() {
    CatGame& game = scene();
    game.showHearts(m_round->hearts());
    game.flashLostHeart();
    // In any other state hearts remain, and the next ticks carry the round on.
    if (m_round->state() == PlayState::ReviveOffer)
        offerRevive();
    else if (m_round->state() == PlayState::Over)
        game.endRound();
}

void Play::offerRevive() {
    const auto watch = [this] {
        scene().showAdvertisement(AD_REWARDED_VIDEO, [this](int result) { callbackRewardAsk(result); });
    };
    scene().showComPopup(popup::OfferRevive, watch, [this] { scene().endRound(); });
}

// One video may report several results; nothing takes an earned revive back, or gives a second.
void Play::callbackRewardAsk(int result) {
    CatGame& game = scene();
    // Once the round has ended the view is no longer Play, so a late result cannot reopen it.
    if (m_reviveEarned || game.m_intViewCatState != View::Play)
        return;
    // Either success code earns the revive. A failure leaves this false, so a success reported
    // after it still counts while the view is Play.
    m_reviveEarned = result == REWARD_SUCC || result == REWARD_CLOSE_SUCC;
    if (!m_reviveEarned)
        return game.showComPopup(popup::ReviveFailed, [&game] { game.endRound(); });
    game.showComPopup(popup::Revived, [this] {
        // The round is revived when the popup is answered, not when the video ends; the hearts are
        // drawn afterwards to show the new number.
        m_round->revive();
        scene().showHearts(m_round->hearts());
    });
}

} // namespace catgame
