// The application shell, and the quit popup that every scene inherits.
#include "app/app_shell.h"
#include "support/screen_test.h"
#include "ui/game_scene.h"

namespace {

constexpr Point QuitOk{1080, 420}, QuitCancel{840, 420};

// Gives null for numbers other than these three, which is how a test asks for a scene that does
// not exist.
ScenePtr plainScene(int number) {
    const bool known = number == G_TITLE_START || number == G_MENU_READY || number == G_MENU_ITEMSHOP;
    return known ? std::make_shared<GameScene>() : nullptr;
}

// Launches the shell over bare GameScenes, so the popup seen here comes from what scenes inherit
// and not from one scene's own code.
class Shell : public ScreenTest {
protected:
    Shell() {
        shell.launch();
        wait(0.1);
    }

    static void back() {
        director().input().keyReleased(Key::Back);
        wait(0.1);
    }
    static bool asksToQuit() { return shows(lala::getString("F_SET_LANG_MSG2")); }

    AppShell shell{plainScene};
};

TEST_F(Shell, ANumberWithoutASceneLeavesTheRunningOneListening) {
    // Kept to compare addresses: the scene must be the same object afterwards, not a new one of
    // the same kind.
    const auto* title = &*director().scene();
    AppShell::selectView(3);
    back();
    EXPECT_EQ(&*director().scene(), title);
    EXPECT_EQ(data().m_intCurrentView, G_TITLE_START);
    EXPECT_TRUE(asksToQuit());
}

// Going to the background stops the director in each case. At the hub with no video running, a
// guest's game goes to the store and a member's is posted.
TEST_F(Shell, TheBackgroundStopsEverySceneButSavesOnlyTheHubWithoutAVideo) {
    struct Case {
        int scene, guest, video;
        bool stored, posted;
    };
    data().m_strUid = "member";
    host.answers[host_key::Network] = "0"; // There is no later chance, so it is not asked.
    // The stored case has to come last: the store is not cleared between cases, so a value written
    // earlier would still be there when a later case expects 0.
    for (const Case& c : {Case{G_MENU_ITEMSHOP, 1, 0, false, false}, Case{G_MENU_ITEMSHOP, 0, 0, false, false},
                          Case{G_MENU_READY, 1, 1, false, false}, Case{G_MENU_READY, 0, 1, false, false},
                          Case{G_MENU_READY, 0, 0, false, true}, Case{G_MENU_READY, 1, 0, true, false}}) {
        SCOPED_TRACE(testing::Message() << "scene " << c.scene << ", guest " << c.guest << ", video " << c.video);
        // Emptied for each case, so that posted speaks of this round alone.
        requests.clear();
        AppShell::selectView(c.scene);
        wait(0.1);
        data().m_intGuest = c.guest;
        data().m_intAdMobOk = c.video;
        shell.enterBackground();
        EXPECT_FALSE(director().looping());
        EXPECT_EQ(store().getInt("GDATA_KEEPMAXNUM") != 0, c.stored);
        EXPECT_EQ(!requests.empty(), c.posted);
        shell.enterForeground();
        EXPECT_TRUE(director().looping());
    }
}

TEST_F(Shell, TheBackKeyAsksAndOnlyOkQuits) {
    back();
    // The second press closes the popup that the first one opened.
    back();
    EXPECT_FALSE(asksToQuit());
    // With the popup closed, a tap where its OK button was must not quit, as the check of ended()
    // further down confirms.
    tap(QuitOk);
    back();
    tap(QuitCancel);
    EXPECT_FALSE(asksToQuit());
    EXPECT_FALSE(director().ended());
    back();
    tap(QuitOk);
    EXPECT_TRUE(director().ended());
}

} // namespace
