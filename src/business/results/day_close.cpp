/*
 * Handles the two ways on from the results: an optional video for a randomly chosen reward, and
 * the close. A press of the offer leads through a short delay to the video, whose result comes
 * back to callbackReward and ends in a payment or a message. m_intAdShow blocks both buttons while
 * a video is under way, and m_intRewardOk lets the reward be paid only once. Closing books what is
 * still due, settles the change of grade, saves, and then goes to the grade-up popup or straight
 * home.
 */
#include "business/view_business_game.h"

#include <fmt/format.h>

namespace business {

std::string DayClose::offerText() const {
    // The number of the offer is part of the key: Courage, which is 2, reads F_OVER_ADVERTISING2.
    // A new offer therefore needs a text under its own number.
    return lala::getString(fmt::format("F_OVER_ADVERTISING{}", static_cast<int>(m_intAdOffer)));
}

// The Korean text is too wide for the button, and would break between "x" and its factor.
std::string DayClose::offerCaption() const {
    std::string text = offerText();
    // Only the first space becomes a line break; a text without one stays as it is.
    if (const auto space = text.find(' '); isKorean() && space != text.npos)
        text[space] = '\n';
    return text;
}

void DayClose::buildClosingButtons() {
    Sprite& panel = *scene().m_sprFadeBg;
    m_intAdOffer = static_cast<AdOffer>(randomInt(1, 4));
    m_menuAdOffer = panel.addMenu({.normal = "gOverAdvertsing.png",
                                   .pressed = "gOverAdvertsing.png",
                                   .at = {1284, 207},
                                   .anchor = TopLeft,
                                   .onPress = [this] { pressOffer(); }});
    m_menuAdOffer->normalImage()->addLabel({.text = offerCaption(),
                                            .koreanFont = Font1,
                                            .size = byLanguage(29.f, 24),
                                            .box = {134, 131},
                                            .color = Black,
                                            .lineSpacing = 3,
                                            .at = {110, 18}});
    // Starts disabled. Either the end of the combo popup or the result of a video enables it.
    m_menuOverClose = panel.addMenu({.normal = "gOverCloseN.png",
                                     .pressed = "gOverCloseT.png",
                                     .at = {1920, 1080},
                                     .anchor = TopRight,
                                     .enabled = false,
                                     .onPress = [this] { closeDay(); }});

    m_sprOverPopup = addMessagePopup(panel, {.captionSize = 28, .onOk = [this] { callbackCom(); }});
    m_lbOverPopup = m_sprOverPopup->addLabel({.koreanFont = Font1,
                                              .size = byLanguage(30.f, 28),
                                              .box = {504, 106},
                                              .outline = {2},
                                              .lineSpacing = byLanguage(17.f, -8),
                                              .at = {20, 114}});
}

void DayClose::pressOffer() {
    if (m_intAdShow || scene().m_intBtnLock || scene().m_DataCommon->getNetWorkState() != "1")
        return;
    m_intAdShow = true;
    playEffect(sfx::AnswerRight);
    pauseSound();
}

// The press is heard out before the video stops all sound.
void DayClose::pauseSound() {
    scene().stopMenuKey();
    scene().run(after(0.4, [this] { showVideo(); }));
}

void DayClose::showVideo() {
    // Only the close button comes back after the result. The offer stays hidden even if the video
    // failed, so it can be pressed for one video a day.
    m_menuAdOffer->hide();
    m_menuOverClose->hide();
    scene().pauseMenu();
    scene().m_DataCommon->showReward(scene().guard([this](int result) { callbackReward(result); }), AD_REWARDED_VIDEO);
}

// One video can bring several results.
void DayClose::callbackReward(int result) {
    // The menu and the close button are restored before the check below, so that a result which
    // pays nothing still leaves the player a way out.
    scene().resumeMenu();
    m_intAdShow = false;
    m_menuOverClose->show();
    m_menuOverClose->setEnabled(true);
    // A repeated success stops here, as does a result that arrives once closeDay has taken the
    // lock. A failure does not set m_intRewardOk, so a success that follows it is still paid.
    if (m_intRewardOk || scene().m_intBtnLock)
        return;

    switch (result) {
    case REWARD_SUCC:
    case REWARD_CLOSE_SUCC: return payOffer();
    case REWARD_READY_FAIL: return showComPopup(lala::getString("F_POPUP_19"));
    case REWARD_LOAD_FAIL:
    case REWARD_CLOSE:
    case REWARD_CLOSE_FAIL: return showComPopup(lala::getString("F_POPUP_22"));
    }
}

void DayClose::payOffer() {
    ViewBusinessGame& day = scene();
    m_intRewardOk = true;
    // The combo bonus has to be in m_intProfit before the offer multiplies it, or the player would
    // get less for a profit offer.
    day.bookComboBonus();
    day.m_intProfit = grantOffer(m_intAdOffer, day.m_intProfit, mom());
    day.drawProfit();
    // Buzz has just raised word of mouth, so its figure on the panel is drawn again.
    day.m_lbOverPop->setText(fmt::format(" {}", mom().m_intPop));
    showComPopup(offerText() + lala::getString("OVER_REWARD_TAKEN"));
}

void DayClose::showComPopup(const std::string& text) {
    m_lbOverPopup->setText(text);
    m_sprOverPopup->open(NoticeLayout);
}

void DayClose::callbackCom() {
    if (m_intAdOffer == AdOffer::SmallProfit || m_intAdOffer == AdOffer::LargeProfit)
        scene().flashProfit();
    m_sprOverPopup->hide();
    playEffect(sfx::Select);
}

void DayClose::closeDay() {
    if (m_intAdShow || m_sprOverPopup->visible() || scene().m_intBtnLock)
        return;
    // Never released here: it stops a second press and also makes callbackReward ignore late
    // results.
    scene().m_intBtnLock = true;
    // A video's result can enable the close button before the combo popup has played, so the bonus
    // may still be unpaid.
    scene().bookComboBonus();
    scene().removeBonusPopups();

    // The grade is compared after the video's reward, so word of mouth from Buzz counts towards
    // it. Settling comes before the save, which thus includes the reward.
    const GradeReward reward = settleGradeChange(scene().m_intStartRating, mom());
    scene().m_DataCommon->saveGame();
    if (reward.money > 0)
        return scene().showGradeUp(reward);
    playEffect(sfx::LevelUp);
    scene().goHome();
}

} // namespace business
