/*
 * Declares a scene whose methods are spread over several source files and work on the sprites and
 * labels kept here. The init methods create these once on entering, and the later calls only
 * change their text, frame, place or visibility. A single state tells which page or popup is in
 * front, so drawing and touch handling must agree on it.
 */
#pragma once

#include "mother/ranking/tiers.h"
#include "ui/game_scene.h"

namespace mother {

// The server's top twenty, the player's own record, and the tier rewards. Promotions happen here, one a visit.
class ViewRanking : public GameScene {
public:
    bool onTouchBegan(Point point) override;

private:
    // RowCount is the number of entries on one tab: five tabs of 4 make the twenty. MedalCount is
    // smaller, so loops over the medals must not run to RowCount.
    enum class State { List = 0, Rewards = 1, RankUp = 2, Waiting = 3, RewardUp = 5 };
    static constexpr int RowCount = 4, MedalCount = 3, PageZ = 30;

    void onEnter() override;
    void createFile();
    void initRank();
    void initButtons();
    void touchPage(Point point);
    void showPage(State page);

    // top_list.cpp
    void initTopList();
    void drawRankScroll(int tab);
    bool touchTabs(Point point);

    // player_panel.cpp
    void initTopBar();
    void initPlayerPanel();
    void initPlayerCaptions();
    void nextRankPoint();

    // reward_page.cpp
    void initRewardPage();
    void drawRewardPage();
    bool touchRewards(Point point);

    // promotion.cpp
    void requestOwnRanking();
    void callbackRankingData(Reply reply);
    void initComPopup();
    void showComPopup(const char* key, bool withOk);
    void startRankUp();
    void startRewardUp();
    void touchRankUp(Point point);

    // Read on every touch, and by drawRewardPage to decide whether the rewards are shown.
    State m_intRankState = State::List;
    // Set by the first touch on the close button, after which touchPage ignores further ones.
    bool m_intCloseLock = false;
    SpritePtr m_sprRankBg, m_sprClose, m_sprRewardBtn;
    LabelPtr m_lbPageTitle, m_lbRewardBtn; // Not in Korean.

    std::array<SpritePtr, MedalCount> m_sprRankNumBg;
    std::array<DigitsPtr, RowCount> m_lbTopNum;
    std::array<LabelPtr, RowCount> m_lbTopName, m_lbTopPoint;
    SpritePtr m_sprRankScroll;
    LabelPtr m_lbRankNumber, m_lbRankPoint;

    SpritePtr m_sprRewardBg;
    // Index 0 is tier 1. The first array shows what was granted, the second holds the bubbles that
    // a touch opens and closes.
    std::array<SpritePtr, TierCount> m_sprRewardGet, m_sprRewardTouch;

    SpritePtr m_sprComPopup;
    MessagePopupPtr m_sprComPopupBg;
    LabelPtr m_lbComTitle, m_lbComText;

    SpritePtr m_sprRankUpBg, m_sprRankUpOk, m_sprRankUpMotion, m_sprRankUpText;
    LabelPtr m_lbRankUp1, m_lbRankUp2, m_lbRankUp3;
};

} // namespace mother
