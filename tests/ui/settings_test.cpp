#include "core/store_keys.h"
#include "engine/edit_box.h"
#include "services/lala.h"
#include "support/screen_test.h"

namespace {

constexpr Point Close{1365, 947}, SoundTab{770, 825}, Guide{960, 640}, Help{1100, 190}, Language{810, 190};

// Stands in for the hub and the business day.
struct Opener : Scene {
    bool onTouchBegan(Point point) override {
        GspriteView::getInstance()->touchEnv(point);
        return true;
    }
};

class SettingsTest : public ScreenTest {
protected:
    SettingsTest() {
        enter(std::make_shared<Opener>());
        open();
    }
    // The toolkit is shared between tests, so the popup is removed even if the test left it open.
    ~SettingsTest() override { toolkit.closeEnv(); }

    // initEnv has to come before addChild, which hangs up the m_sprEnv that it prepared.
    void open() {
        toolkit.m_intPopupOpen = 1;
        toolkit.initEnv(&data(), [this](int) {
            ++closings;
            toolkit.closeEnv();
        });
        director().scene()->addChild(toolkit.m_sprEnv);
    }

    static bool showsText(const std::string& key) { return shows(lala::getString(key)); }

    // The text of the first edit box under `node`.
    static std::optional<std::string> typedText(const Node& node) {
        // An empty box gives an empty string, and no box at all gives nullopt.
        if (const auto* box = dynamic_cast<const EditBox*>(&node))
            return box->text();
        for (const NodePtr& child : node.children())
            if (auto text = typedText(*child))
                return text;
        return std::nullopt;
    }

    // A hidden node hides its children too, so the walk stops there.
    static void forEachVisible(const Node& node, const std::function<void(const Node&)>& visit) {
        if (!node.visible())
            return;
        visit(node);
        for (const NodePtr& child : node.children())
            forEachVisible(*child, visit);
    }

    GspriteView& toolkit = *GspriteView::getInstance();
    int closings = 0;
};

TEST_F(SettingsTest, EachSwitchIsStoredAtOnce) {
    tap(SoundTab);
    tap({1220, 595});
    tap({1220, 200});
    // Reads the switches after a restart, so a change that was held only in memory would be lost.
    restart();
    EXPECT_EQ(data().m_int_bgSound, 1);
    EXPECT_EQ(data().m_int_effSound, 0);
    EXPECT_EQ(data().m_int_vibration, 1);
}

TEST_F(SettingsTest, TheGuideCyclesThroughEveryPageAndReopensAtTheFirst) {
    tap(Guide);
    for (int topic = 1; topic <= 4; ++topic) {
        const int pages = topic == 3 ? 3 : 2;
        // The topics stand 165 apart, from y 820 for the first down to 325 for the fourth.
        tap({330, 985 - 165 * topic});
        // One turn more than there are pages, to see the wrap: a topic of two pages shows 1, 2 and
        // 1 again.
        for (int turn = 0; turn <= pages; ++turn) {
            const int page = turn % pages + 1;
            const std::string key = "F_SET_GUIDE_M" + std::to_string(topic) + "_" + std::to_string(page) + "_1";
            EXPECT_TRUE(showsText(key)) << key;
            EXPECT_EQ(shows("f_envGuideT3.png"), topic == 3 && page == 2) << key;
            tap({1700, 110});
        }
    }
    // Leaves the guide from topic 4, so reopening at topic 1 shows that the position was reset.
    tap({1766, 970});
    tap(Guide);
    EXPECT_TRUE(showsText("F_SET_GUIDE_M1_1_1"));
}

TEST_F(SettingsTest, ClosingOverAQuestionLeavesTheNextOpeningUsable) {
    for (int round = 1; round <= 2; ++round) {
        tap(Language);
        tap({810, 630}); // Korean.
        tap({300, 300});
        EXPECT_TRUE(showsText("F_SET_LANG_MSG1"));
        tap(Close);
        open();
        tap(Help);
        EXPECT_TRUE(showsText("F_SET_EMAIL1"));
        tap(Close);
        open();
        // Each round closes twice, once over the language question and once over the help page,
        // which gives 2 and then 4.
        EXPECT_EQ(closings, 2 * round);
    }
    EXPECT_EQ(data().m_intLangChange, 0);
}

// The game speaks English on a device whose language it has no texts for, and its settings say so.
TEST_F(SettingsTest, AForeignDeviceLanguageIsShownAsEnglish) {
    constexpr Point English{810, 576};
    toolkit.closeEnv();
    // A language without texts is stored, and must stay stored as it is although English is shown.
    store().setString(store_key::Language, "es");
    restart();
    open();
    EXPECT_TRUE(showsText("F_SET_LANG2"));
    EXPECT_FALSE(showsText("F_SET_LANG1"));
    tap(Language);
    const Node* cursor = nullptr;
    forEachVisible(*toolkit.m_sprEnv, [&](const Node& node) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->frameName() == "engLangBg1.png")
            cursor = sprite;
    });
    ASSERT_NE(cursor, nullptr);
    // The marker has to lie over the English row, not merely be visible.
    EXPECT_TRUE(cursor->hit(English));
    // Choosing the language already shown asks nothing.
    tap(English);
    tap({300, 300});
    EXPECT_FALSE(showsText("F_SET_LANG_MSG1"));
    EXPECT_EQ(data().m_lang, "es");
}

TEST_F(SettingsTest, TwoQuickPressesOpenNoPageThatCannotBeClosed) {
    constexpr Point Credits{700, 500}, Back{620, 120}, MusicCredits{1150, 130}, PageClose{1865, 1025};
    tap(Credits);
    // Both presses go straight to touchEnv with no wait between them, so the second arrives while
    // the first is still being handled.
    toolkit.touchEnv(Back);
    toolkit.touchEnv(MusicCredits);
    wait(0.4);
    tap(PageClose);
    tap(Close);
    // The closing is counted only if the popup's own Close button could still be reached.
    EXPECT_EQ(closings, 1);
}

TEST_F(SettingsTest, TheUserIdCannotBeEdited) {
    toolkit.closeEnv();
    data().m_strUid = "someone";
    open();
    // Taps the box that holds the id before typing, so the letter would land there if it took
    // input.
    tap({1046, 342});
    director().input().type("x");
    wait(0.1);
    EXPECT_EQ(typedText(*toolkit.m_sprEnv), "someone");
}

TEST_F(SettingsTest, ASecondPressOfCloseDoesNothing) {
    toolkit.touchEnv(Close);
    wait(0.07);
    // Comes 0.07 seconds after the first press and must not run the callback a second time.
    toolkit.touchEnv(Close);
    wait(0.07);
    EXPECT_EQ(closings, 1);
}

} // namespace
