/*
 * Builds the ranking scene and steers its touches. Entering it loads the sheets, builds both pages
 * under one background and asks for the player's own rank. From then on m_intRankState decides who
 * gets a touch: the open page, the promotion's handler, or nobody while waiting. The list and the
 * rewards replace each other through showPage, which the page button calls after its press
 * animation.
 */
#include "mother/ranking/view_ranking.h"

#include <utility>

namespace mother {
namespace {

constexpr Color Parchment{255, 243, 193};

// The page button, which names the page that it leads to.
struct Toggle {
    const char *normal, *pressed;
};

// In Korean the words are part of the picture, so each page needs its own pair. Elsewhere one pair
// serves both pages and showPage writes the words on it.
Toggle toggleOn(bool rewardPage) {
    if (!isKorean())
        return {"f_rankBtnNor1.png", "f_rankBtnTou1.png"};
    return rewardPage ? Toggle{"rankBtnNor1.png", "rankBtnTou1.png"} : Toggle{"rewardBtnNor1.png", "rewardBtnTouch1.png"};
}

} // namespace

void ViewRanking::onEnter() {
    createFile();
    initRank();
}

void ViewRanking::createFile() {
    loadSheets(numbered("res/New/mamaInfo/rank{}.plist", 1, 4));
    if (!isKorean())
        loadSheets(numbered("res/local/local_rank{}.plist", 1, 2));
}

// The background comes first because the page's parts are its children. showPage needs the button,
// its captions and the reward sprites, so it follows their init calls; the request goes out once
// everything is built.
void ViewRanking::initRank() {
    m_sprRankBg = addSprite({.frame = localFrame("rankBg1.png"), .z = PageZ});
    initTopList();
    initTopBar();
    initPlayerPanel();
    initPlayerCaptions();
    initRewardPage();
    initButtons();
    nextRankPoint();
    initComPopup();
    showPage(State::List);
    requestOwnRanking();
}

void ViewRanking::initButtons() {
    m_sprClose = m_sprRankBg->addSprite({.frame = "rankCloseNor.png", .at = {1920, 1080}, .anchor = TopRight});
    m_sprRewardBtn = m_sprRankBg->addSprite({.frame = toggleOn(false).normal, .at = {1689, 114}, .anchor = TopLeft});
    m_lbRewardBtn = addCaption(
        *m_sprRewardBtn, {.size = 40, .box = {200, 84}, .color = Parchment, .outline = {2}, .lineSpacing = -4, .at = {14, 18}});
    m_lbPageTitle = addCaption(
        *m_sprRankBg, {.size = 38, .box = {302, 124}, .color = Parchment, .outline = {4}, .lineSpacing = -8, .at = {111, 872}});
}

// The only place here that switches between List and Rewards. It sets the state before
// drawRewardPage, which reads it.
void ViewRanking::showPage(State page) {
    const bool rewards = page == State::Rewards;
    m_intRankState = page;
    // Stops a press animation first, so that it cannot put back a frame of the page just left.
    m_sprRewardBtn->stopActions();
    m_sprRewardBtn->setFrame(toggleOn(rewards).normal);
    if (!isKorean()) {
        m_lbRewardBtn->setText(lala::getString(rewards ? "F_RANK_T1" : "F_RANK_T2"));
        m_lbPageTitle->setText(lala::getString(rewards ? "F_RANK_RANKREWARD" : "F_RANK_OVERALL"));
    }
    drawRewardPage();
}

// While Waiting a touch does nothing, yet it is still claimed, as every touch is.
bool ViewRanking::onTouchBegan(Point point) {
    switch (m_intRankState) {
    case State::List:
    case State::Rewards: touchPage(point); break;
    case State::RankUp:
    case State::RewardUp: touchRankUp(point); break;
    case State::Waiting: break;
    }
    return true;
}

void ViewRanking::touchPage(Point point) {
    if (m_sprClose->hit(point)) {
        // The exchange returns the old value: the first touch gets false and goes on, later ones
        // get true and stop. So returnToHub is not queued twice while the button is animated.
        if (std::exchange(m_intCloseLock, true))
            return;
        playEffect(sfx::Close);
        return m_sprClose->restart(
            sequence(animate({"rankCloseTou.png", "rankCloseNor.png"}, 0.05), call([this] { returnToHub(); })));
    }
    const bool rewards = m_intRankState == State::Rewards;
    // The page's own contents come before the page button; a touch they take never reaches it.
    if (rewards ? touchRewards(point) : touchTabs(point))
        return;
    if (m_sprRewardBtn->hit(point)) {
        playEffect(sfx::Select);
        const auto [normal, pressed] = toggleOn(rewards);
        // The page changes only when the animation is over. The captured "rewards" is the page
        // that was pressed on, so a second press meanwhile restarts the animation towards the same
        // page.
        m_sprRewardBtn->restart(
            pressFrames(pressed, normal, [this, rewards] { showPage(rewards ? State::List : State::Rewards); }));
    }
}

} // namespace mother
