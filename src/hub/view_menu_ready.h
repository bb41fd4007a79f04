#pragma once

#include "hub/menu/menu_bars.h"
#include "hub/menu/navigation.h"
#include "hub/popups/attendance.h"
#include "hub/popups/business_info.h"
#include "hub/popups/challenge_list.h"
#include "hub/popups/common_message.h"
#include "hub/popups/daily_board.h"
#include "hub/popups/news_popup.h"
#include "hub/popups/point_shop.h"
#include "hub/popups/post_box.h"
#include "hub/street/decorations.h"
#include "hub/street/entry_scene.h"
#include "hub/street/idle_mother.h"
#include "hub/street/parrot.h"
#include "hub/street/passers_by.h"
#include "hub/street/pets.h"
#include "hub/street/scenery.h"
#include "hub/tutorial/briefing.h"
#include "hub/tutorial/tutorial.h"
#include "ui/game_scene.h"

namespace hub {

// The street between business days, to which every other scene returns.
class ViewMenuReady : public GameScene,
                      public EntryScene,
                      public Scenery,
                      public IdleMother,
                      public Decorations,
                      public Pets,
                      public Parrot,
                      public PassersBy,
                      public MenuBars,
                      public Navigation,
                      public NewsPopup,
                      public CommonMessage,
                      public Attendance,
                      public DailyBoard,
                      public PostBox,
                      public PointShop,
                      public ChallengeList,
                      public BusinessInfo,
                      public Tutorial,
                      public Briefing {
public:
    bool onTouchBegan(Point point) override;
    void onTouchEnded(Point point) override;
    void onKeyReleased(Key key) override;

    // Builds the street and the menu, and greets the player with whatever is due.
    void initMenu();

    // A popup is a state of the hub, and a dim layer that carries its content.
    SpritePtr openPopup(HubState state, const char* dimFrame = "mcBgDark2.png");
    void closePopup(SpritePtr& root);
    // For the first touch on a popup's close area only: gives the buttons back and sounds the close.
    bool acceptClose();
    // Something with buttons of its own lies over the street.
    bool touchesBlocked() const;

    HubState m_intStateM = M_V_READY;
    int m_intBtnLock = 0; // 1 from a guarded button's press until its popup closes

private:
    void onEnter() override;
    void onQuitConfirmed() override;
    void createFile();
    void callbackEndIntro();
    void touchIntro(Point point);
    void gameSystem();
    void playMain();

    HubState m_intStateM2 = M_V_READY; // where the story intro leads
    int m_intIntroSkip = 0;
};

} // namespace hub
