/*
 * Runs the cat's booth, where watching a video earns pieces. m_intPsState leads from the greeting
 * through AwaitingTap and Explaining to Offering, and touchPs accepts only the touches that fit
 * the step. startVideo hands over to the video, callbackReward settles it through settleVideo and
 * pays, and a new offer goes back through showOffer. endPs saves if something was paid.
 */
#include "hub/popups/point_shop.h"

#include "engine/audio.h"
#include "hub/view_menu_ready.h"

#include <fmt/format.h>

namespace hub {
namespace {

constexpr Point CatAt{925, 103};
constexpr Point SpeechAt{385, 335};

// Holds a single frame for the given time; "Tea2" stands for psCharTea2.png.
Action pose(const char* name, double seconds) {
    return animate({fmt::format("psChar{}.png", name)}, seconds);
}

// The better the offer, the livelier the cat.
Action catWhileOffering(int pieces) {
    // A single piece loops from the start. Two pieces, and any other number, play an opening once
    // and then loop only the part inside forever.
    if (pieces == 1)
        return forever(sequence(pose("Gla1", 0.5), pose("Gla3", 1), pose("Gla1", 1)));
    if (pieces == 2)
        return sequence(pose("Nor1", 0.5), pose("Tea2", 0.2), pose("Tea1", 0.5), pose("Tea3", 0.5),
                        forever(sequence(pose("Tea1", 0.5), pose("Tea2", 0.2))));
    return sequence(pose("Wow1", 0.5), pose("Wow2", 0.5), pose("Wow3", 0.5), pose("Wow1", 0.5),
                    forever(sequence(pose("Tea3", 0.5), pose("Tea1", 0.5))));
}

} // namespace

// The reset clears what an earlier visit left, such as m_psSpeech, which sayPs would otherwise try
// to hide. The parts for later steps are created here already, invisible, so those steps only have
// to show them.
void PointShop::initPs() {
    *this = {};
    m_sprPsBg = scene().openPopup(M_V_POINT_SHOP);
    Node& root = *m_sprPsBg;
    root.addSprite({.frame = "f_psBg.png", .at = {107, 0}});
    m_sprPsChar = root.addSprite({.frame = "psCharGla1.png", .at = CatAt, .opacity = 0});
    m_sprPsCharEye = root.addSprite({.frame = "psCharEye1.png", .at = CatAt, .visible = false});
    m_sprPsTalk = root.addSprite({.frame = "psTalk1.png", .at = {332, 207}, .visible = false});
    m_sprPsTalkClick = root.addSprite({.frame = "psTalkClick.png", .at = {867, 280}, .visible = false});
    m_lbPsTalk = root.addLabel({.koreanFont = Font37T, .size = 40, .box = {620, 102}, .color = {82, 73, 21}, .at = {352, 571}});
    m_sprPsClick = addCaptionedSprite(
        root, {.frame = "psClickTou1.png", .at = {392, 275}, .visible = false},
        {.text = lala::getString("F_POINTSHOP_RECEIVE"), .size = 30, .box = {183, 111}, .color = Black, .at = {246, 53}});
    m_sprPsMulti = root.addSprite({.frame = "x1.png", .at = {805, 458}, .visible = false});
    m_sprPsClose = root.addSprite({.frame = "pSCloseTou.png", .at = {1751, 903}, .opacity = 0});
    if (isKorean())
        root.addSprite({.frame = "psTitle.png", .at = {835, 917}});
    else
        root.addLabel(
            {.text = lala::getString("F_POINTSHOP_TITLE1"), .size = 38, .box = {320, 86}, .outline = {4}, .at = {802, 920}});
    greet();
}

// The tap is unlocked by the last action of the sequence, so touching the speech bubble during the
// greeting has no effect.
void PointShop::greet() {
    const auto openBubble = [this] {
        m_sprPsTalk->show();
        m_sprPsTalk->run(animate(numbered("psTalk{}.png", 1, 3), 0.1));
    };
    const auto awaitTap = [this] {
        m_intPsState = Step::AwaitingTap;
        m_sprPsTalkClick->show();
    };
    m_sprPsChar->run(sequence(fadeIn(0.5), call(openBubble), after(0.3, [this] { sayPs(1); }), delay(0.5),
                              animate(numbered("psCharGla{}.png", {1, 2, 2, 1}), 0.1), call(awaitTap)));
}

// The previous speech is hidden, not removed, and remains a child of the popup. m_psSpeech may
// hold a picture or a label, depending on the language.
void PointShop::sayPs(int speech) {
    if (m_psSpeech)
        m_psSpeech->hide();
    if (isKorean())
        m_psSpeech = m_sprPsBg->addSprite({.frame = fmt::format("psTalkT{}.png", speech), .at = SpeechAt});
    else
        m_psSpeech = m_sprPsBg->addLabel({.text = lala::getString(fmt::format("F_POINTSHOP_T{}", speech)),
                                          .size = 40,
                                          .box = {554, 288},
                                          .color = Black,
                                          .at = SpeechAt});
}

void PointShop::explain() {
    scene().playEffect(sfx::Select);
    // Changed before the animation starts, so a second tap cannot begin the explanation again.
    m_intPsState = Step::Explaining;
    m_sprPsTalkClick->hide();
    sayPs(2);
    m_sprPsChar->setFrame("psCharTea1.png");
    m_sprPsCharEye->show();
    // The eye sprite lies exactly over the cat and alternates two frames twice; only then do the
    // speech and the eyes vanish and the offer appear.
    m_sprPsCharEye->run(sequence(repeat(sequence(pose("Eye1", 0.2), pose("Gla4", 0.5)), 2), call([this] {
                                     m_psSpeech->hide();
                                     m_sprPsCharEye->hide();
                                     showOffer();
                                 })));
}

// Called after the explanation and again whenever a settled video changes the number of pieces,
// hence restart, which replaces the loops of the previous offer.
void PointShop::showOffer() {
    const int pieces = m_offer.pieces;
    m_intPsState = Step::Offering;
    m_sprPsChar->restart(catWhileOffering(pieces));
    // Texts 1 and 2 belong to the speeches, so an offer of 1 piece uses F_POINTSHOP_T3 and one of
    // 2 uses F_POINTSHOP_T4.
    m_lbPsTalk->setText(lala::getString(fmt::format("F_POINTSHOP_T{}", 2 + pieces)));
    m_sprPsMulti->setFrame(fmt::format("x{}.png", pieces));
    m_sprPsMulti->show();
    m_sprPsClick->show();
    m_sprPsClick->restart(forever(animate(
        {localFrame(fmt::format("psClickTou{}.png", pieces)), localFrame(fmt::format("psClickNor{}.png", pieces))}, 0.5)));
}

void PointShop::touchPs(Point point) {
    ViewMenuReady& hub = scene();
    const bool closing = hub.m_intBtnLock == 0;
    // Nothing reacts while the button lock is 0, a video is under way or a message is open. Past
    // this point the close button works in every step, while the other two buttons need their own
    // step.
    if (closing || hub.m_DataCommon->m_intAdMobOk == 1 || hub.messageShown())
        return;
    if (m_sprPsClose->hit(point) && hub.acceptClose())
        m_sprPsClose->run(pressFlash(0.05, 0, 0.05, [this] { endPs(); }));
    else if (m_intPsState == Step::AwaitingTap && m_sprPsTalkClick->hit(point))
        explain();
    else if (m_intPsState == Step::Offering && m_offer.stage == VideoOffer::Open && m_sprPsClick->hit(point))
        startVideo();
}

void PointShop::startVideo() {
    ViewMenuReady& hub = scene();
    // Both marks are set before the 0.2 second delay, so another tap in that time cannot start a
    // second video.
    hub.m_DataCommon->m_intAdMobOk = 1;
    m_offer.stage = VideoOffer::Playing;
    hub.playEffect(sfx::Tab);
    hub.run(after(0.2, [this, &hub] {
        // The loop and the sound are halted before the video is requested; callbackReward starts
        // them again.
        director().stopLoop();
        audio().pauseMusic();
        audio().pauseAllEffects();
        hub.m_DataCommon->showReward(hub.guard([this](int result) { callbackReward(result); }), AD_REWARDED_VIDEO);
    }));
}

void PointShop::callbackReward(int result) {
    ViewMenuReady& hub = scene();
    // These three steps undo what startVideo did and come before the test for the booth, so the
    // hub wakes up even when the booth has gone.
    director().startLoop();
    hub.m_DataCommon->resumeSoundAll();
    hub.m_DataCommon->m_intAdMobOk = 0;
    if (!m_sprPsBg) // A host may report the video's close after the booth's.
        return;

    const auto [offer, message, piecesPaid] = settleVideo(m_offer, result);
    // Compared before m_offer is overwritten; afterwards the two would always match. With the same
    // number of pieces the running animation is left alone, but the new stage is still stored.
    const bool newOffer = offer.pieces != m_offer.pieces;
    m_offer = offer;
    if (newOffer)
        showOffer();
    if (message == VideoMessage::Paid) {
        // Pays the amount settleVideo reported, since m_offer by now describes the offer that
        // follows.
        hub.m_infoMom->bravePlus(piecesPaid);
        ++m_intPsRewardCount;
        hub.showComPopup(Message::VideoPaid, piecesPaid);
    } else if (message != VideoMessage::None) {
        // Whatever is neither paid, none nor not ready is reported as failed.
        hub.showComPopup(message == VideoMessage::NotReady ? Message::VideoNotReady : Message::VideoFailed);
    }
}

void PointShop::endPs() {
    // Several rewards in one visit lead to a single save here, and a visit without a reward to
    // none.
    if (m_intPsRewardCount > 0)
        scene().m_DataCommon->saveGame();
    scene().closePopup(m_sprPsBg);
    scene().drawMainMoney();
}

} // namespace hub
