// The hub's popups that depend on what the server or other scenes have left for it.
#include "engine/engine.h"
#include "hub/rules/awards.h"
#include "play/play_test.h"
#include "playtest/screen.h"
#include "server/members.h"
#include "services/lala.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <optional>
#include <set>

namespace {

// Each play call also checks the driver's list of missing things, so a test fails at the first
// script that met one. Whatever the hub should find is written to the store, the server's database
// or the live data before the scene is entered.
class HubPlay : public PlayTest {
protected:
    // A new guest's first hub, up to the first stop of the tour, where the menu bars have just come in.
    void walkIntoTheTour() {
        play(R"(store TUTO 0
                launch
                until scene 2
                tap 960 180
                until frame tmLoginT.png
                tap f_tmGuestNor1.png
                tap f_gOk0.png
                until frame tutoCatb1.png)");
        // Six taps, for steps 1 to 6. The two taps at 960 700 are steps 7 and 8, which is why the
        // tests that go on from here count from 9.
        for (int step = 1; step < 7; ++step)
            play("tap f_tutoNextb1.png");
        play("tap 960 700\ntap 960 700\nwait 0.5");
    }
};

// The street's one sprite whose frame starts so.
Sprite& streetSprite(std::string_view stem) {
    // Looks only at the scene's direct children and takes the first that fits. The reference keeps
    // nothing alive, so fetch it after the last change of scene.
    for (const NodePtr& node : director().scene()->children())
        if (auto* sprite = dynamic_cast<Sprite*>(node.get()); sprite && sprite->frameName().starts_with(stem))
            return *sprite;
    throw playtest::Failure("no sprite shows " + std::string(stem));
}

TEST_F(HubPlay, TheSecondPageOfPostsIsReachedAndARefusedPostWaits) {
    // A limit of 2 makes the keep refuse the card pack sent below.
    playtest::storeMember("Our Cart", {{"GDATA_KEEPMAXNUM", std::int64_t{2}}});
    // Opens the database file in the driver's own data folder, so posts can be laid in before the
    // sign-in and read back after it.
    server::Members members(m_driver.options().dataDir + "/server.db");
    // A post is its title, its text, the kind of goods and the amount. The third one has 0 for
    // both and so brings nothing to collect.
    members.addPost("Our Cart", {"Be brave", "7 courage", AWARD_BRAVE, 7});
    members.addPost("Our Cart", {"Smile!", "20 happiness", AWARD_HAPPY, 20});
    members.addPost("Our Cart", {"Market day", "This Saturday", 0, 0});
    members.addPost("Our Cart", {"A present", "Lv.2 card pack", IM_KICARD_LV2, 1});
    playtest::walkToHub(m_driver);
    // A page shows its newest post lowest: "A present" is tapped at 680 and "Be brave" at 250. The
    // count of 5 is the four posts above and "Welcome!", which is alone on the second page, also
    // at 680. The tap at 250 while the refusal is open must not reach the row behind it, hence
    // courage still at 0.
    play(R"(expect frame newMainNew.png
            tap menuMessageN.png
            expect text "5/8"
            tap 1200 680
            expect text "not enough room"
            tap 1200 250 # the message comes first
            expect record GDATA_BRAVE 0
            tap f_gOk0.png
            tap 1200 535
            tap 1200 250
            tap 1200 250
            expect record GDATA_BRAVE 7
            tap 1312 250
            expect text "Welcome!"
            expect no text "Be brave"
            tap 1200 680
            expect record GDATA_MONEY 15000
            tap postClose.png
            wait 0.5
            expect no frame f_postBg.png)");
    // The taps send their receipts over HTTP. Reading the database before those requests end could
    // still find a taken post waiting.
    http().waitIdle();
    std::string waiting;
    for (const server::Post& post : members.posts("Our Cart", 8))
        waiting += post.taken ? "" : post.title + ";";
    EXPECT_EQ(waiting, "A present;Smile!;"); // The notice was seen, which is all it asks.
    // The server has the receipts, so the goods must be in the save that the next sign-in loads.
    const server::Record saved = members.record("Our Cart");
    // 7 comes from "Be brave" and 15000 from "Welcome!". The record holds text, and comparing a
    // pair shows both values when either is wrong.
    EXPECT_EQ(std::pair(saved.at("MBrave"), saved.at("MMoney")), std::pair(std::string("7"), std::string("15000")));
}

// Counts the row pictures and not the titles, so a row drawn for an empty place would be noticed
// too.
int visibleRows() {
    const std::vector<playtest::Shown> sprites = playtest::lookAtScreen().sprites;
    return static_cast<int>(std::ranges::count(sprites, std::string("postRow.png"), &playtest::Shown::name));
}

TEST_F(HubPlay, OnlyPostsHaveRowsAndAFullPackShelfKeepsItsPost) {
    // Three level 2 packs are as many as the shelf takes of one level, so the pack in the last
    // post has to be refused.
    playtest::storeMember("Our Cart", {{"GDATA_CHLEVEL_2", std::int64_t{3}}, {"GDATA_KEEPNUM", std::int64_t{3}}});
    server::Members members(m_driver.options().dataDir + "/server.db");
    members.addPost("Our Cart", {"Smile!", "20 happiness", AWARD_HAPPY, 20});
    members.addPost("Our Cart", {"Market day", "This Saturday", 0, 0});
    members.addPost("Our Cart", {"Quiet day", "No ads", IM_REMOVEAD, 1});
    members.addPost("Our Cart", {"A present", "Lv.2 card pack", IM_KICARD_LV2, 1});
    playtest::walkToHub(m_driver);
    play("tap menuMessageN.png\nexpect text \"5/8\"");
    // Five posts wait, but a page has room for four. The fifth must be the only row after turning
    // the page.
    EXPECT_EQ(visibleRows(), 4);

    play(R"(tap 1200 680
            expect text "Too many card packs"
            tap f_gOk0.png
            tap 1200 535
            expect text "Quiet day")");
    const InfoMom& mom = *DataCommon::getInstance()->m_infoMom;
    // The refused pack may not change the packs held or the number kept, so both stay at 3. "Quiet
    // day" is taken, yet the ad count stays at 0.
    EXPECT_EQ(std::tuple(mom.m_intCardPackLv[0], mom.m_intKeepNum, mom.m_intRemoveAd), std::tuple(3, 3, 0));

    play("tap 1312 250\nexpect text \"Welcome!\"");
    EXPECT_EQ(visibleRows(), 1);
    http().waitIdle();
    std::string waiting;
    for (const server::Post& post : members.posts("Our Cart", 8))
        waiting += post.taken ? "" : post.title + ";";
    // The refused pack is still waiting, along with the two posts nobody tapped. "Market day" was
    // not tapped either, but a notice counts as taken once it has been shown.
    EXPECT_EQ(waiting, "A present;Smile!;Welcome!;");
}

TEST_F(HubPlay, AnAttendancePackBeyondThreeOfItsLevelWaitsAndSaysSo) {
    // Inside a raw string the \n stays two characters, so play, which splits the script at real
    // line ends, keeps the two-line message in one command. The count must read 3 at the end, not
    // 4.
    play(R"(guest GDATA_CHLEVEL_2=3 GDATA_KEEPNUM=3 GDATA_MMISSION_10=30
            tap dailyIconEnNor.png
            wait 0.5
            tap 370 465
            expect text "Too many card packs"
            expect text "You can keep 3 of each level.\nOpen one first."
            tap f_gOk0.png
            expect record GDATA_CHLEVEL_2 3)");
    // A refusal may not use up the day. It stays unclaimed, so the pack can be fetched once there
    // is room.
    EXPECT_EQ(DataCommon::getInstance()->m_intDailyCheck[0], DAILY_UNCLAIMED);
}

TEST_F(HubPlay, GreetingsAreReadFromFrontToBack) {
    play("guest");
    DataCommon& data = *DataCommon::getInstance();
    // Set on the live data after the guest is in and before scene 5 is entered again, so that one
    // arrival finds all the greetings due together.
    data.m_intBriefWeek = 3;
    data.m_intItemWeek = 4;
    data.m_intChLv = 1;
    data.m_infoMom->m_intMMissionNotice[1] = MM_OPENED;
    // The order is attendance board, ranking news, "Something Warm", new-item notice, briefing.
    // Taps on a covered button must do nothing; had one gone through, a later step would miss its
    // popup. Entering scene 5 once more shows that the notice and the briefing do not come back
    // after being closed.
    play(R"(scene 5
            wait 1
            tap f_gOk0.png # both lie under the attendance board
            tap f_mainNoticeItemBtn1_1.png
            tap dailyExitNor.png
            expect text "The ranking is now open"
            tap f_gOk0.png
            wait 0.5
            expect text "Something Warm"
            tap f_gOk0.png
            tap mainSetCloseTou.png # lies under the notice
            wait 0.5
            expect frame f_mainBriefMInfo1.png
            tap mainNoticeItemClose1.png
            tap mainSetCloseTou.png
            wait 0.5
            expect no frame f_mainBriefMInfo1.png
            scene 5
            wait 1
            expect no frame f_mainBriefMInfo1.png
            expect no frame mainNoticeItemBg1.png)");
}

// The highlights are lit copies of the buttons, so each must lie on its button: a button anchored at the wrong
// corner stands half its size away from it.
TEST_F(HubPlay, TheTourLightsEachButtonWhereItStands) {
    // Highlight on the left, the button it belongs to on the right. The "f_" is part of the
    // frame's name and has to be given exactly, even where only one of a pair has it, as in the
    // last.
    const std::map<std::string, std::string> buttonOf{
        {"tutoActivation1.png", "menuMamaInfoN.png"},       {"tutoActivation5.png", "menuMessageN.png"},
        {"tutoActivation6.png", "menuOptionN.png"},         {"f_tutoActivation7.png", "f_menuNoticeN.png"},
        {"f_tutoActivation8.png", "f_menuChellN.png"},      {"f_tutoActivation9.png", "f_menuVisitorN.png"},
        {"f_tutoActivation10.png", "f_menuBoxN.png"},       {"f_tutoActivation11.png", "f_menuItemShopN.png"},
        {"f_tutoActivation12.png", "f_menuPointShopN.png"}, {"f_tutoActivation13.png", "f_menuBInfoN.png"},
        {"f_tutoActivation14.png", "f_menuMamaMN.png"},     {"f_tutoActivation15.png", "f_menuCollectionN.png"},
        {"tutoActivation16.png", "f_menuStartN.png"},
    };
    walkIntoTheTour();

    // No entry means never lit, an empty text means lit in the right place, and other text tells
    // where it stood wrongly.
    std::map<std::string, std::string> misplaced;
    for (int step = 9; step < 32; ++step) {
        play("tap f_tutoNextb1.png\nwait 0.1");
        for (const playtest::Shown& shown : playtest::lookAtScreen().sprites) {
            const auto button = buttonOf.find(shown.name);
            if (button == buttonOf.end())
                continue;
            // A button that is not on the screen becomes an empty box, which nothing overlaps, so
            // its highlight is reported as misplaced.
            const Rect box = playtest::findSprite(button->second).value_or(Rect{});
            // The nearer of the right edges less the farther of the left ones. A highlight shifted
            // by half of a button 100 wide overlaps it by 50, far below the nine tenths asked for.
            // Both lengths must be above zero, since two negative ones would multiply to a
            // positive area.
            const float overlapWidth = std::min(shown.box.right(), box.right()) - std::max(shown.box.x, box.x);
            const float overlapHeight = std::min(shown.box.top(), box.top()) - std::max(shown.box.y, box.y);
            const bool covered =
                overlapWidth > 0 && overlapHeight > 0 && overlapWidth * overlapHeight >= 0.9f * box.width * box.height;
            // A bad step overwrites the entry, while emplace leaves an existing one alone, so one
            // misplacement is not hidden by a later good step.
            if (!covered)
                misplaced[shown.name] = fmt::format("{},{} {}x{} over {},{} {}x{}", shown.box.x, shown.box.y, shown.box.width,
                                                    shown.box.height, box.x, box.y, box.width, box.height);
            else
                misplaced.emplace(shown.name, "");
        }
    }
    for (const auto& [highlight, button] : buttonOf)
        EXPECT_EQ(misplaced.contains(highlight) ? misplaced[highlight] : "never lit", "") << highlight;
}

// A hidden node drops its whole branch, but a disabled menu is only left out itself and its
// children are still searched. The pointers are borrowed from the scene, so the list is made
// afresh at each step.
void collectButtons(const Node& node, std::vector<const Menu*>& buttons) {
    if (!node.visible())
        return;
    if (const auto* menu = dynamic_cast<const Menu*>(&node); menu && menu->enabled())
        buttons.push_back(menu);
    for (const NodePtr& child : node.children())
        collectButtons(*child, buttons);
}

// The skip button stays up to the last step, so a tap meant for the start button, or any other, must never skip.
TEST_F(HubPlay, TheSkipButtonCoversNoOtherButton) {
    walkIntoTheTour();
    std::set<std::string> covered;
    for (int step = 9; step <= 33; ++step) {
        std::vector<const Menu*> buttons;
        collectButtons(*director().scene(), buttons);
        const auto skip = std::ranges::find(buttons, std::string("res/New/skipNor.png"),
                                            [](const Menu* button) { return button->normalImage()->frameName(); });
        // Must stop the test here, because the loop below dereferences skip.
        ASSERT_NE(skip, buttons.end()) << "step " << step;
        for (const Menu* button : buttons)
            if (button != *skip && button->screenBox().overlaps((*skip)->screenBox()))
                covered.insert(button->normalImage()->frameName());
        // Steps 9 to 31 go on with the arrow and step 32 with a tap on the screen. Step 33 is only
        // looked at, since nothing follows it in the tour.
        if (step < 33)
            play(step < 32 ? "tap f_tutoNextb1.png\nwait 0.1" : "tap 960 700\nwait 0.1");
    }
    EXPECT_EQ(covered, std::set<std::string>{});
}

// Each customer's name stands on its plate over her portrait, flush with the board's outer edge, and outside
// Korean with room for a second line.
TEST_F(HubPlay, TheCustomersNamesLeanToTheBoardsEdgesOnTheirPlates) {
    struct Name {
        const char* key;
        Rect plate;
        bool flushLeft;
    };
    constexpr Name Names[] = {{"DAILY_CHAR_10", {258, 800, 204, 66}, true}, {"DAILY_CHAR_9", {1455, 800, 204, 66}, false}};
    constexpr float Padding = 3; // around the letters of a text's picture
    // The distance measured at the left is ink.x + 3, so a limit of 6 lets the painted picture
    // begin at most 3 inside its label.
    constexpr float Flush = 2 * Padding;
    play("guest");
    for (const char* language : {"ko", "en", "de", "th", "ar"}) {
        // The game's data, the display and the texts each hold the language, so all are changed
        // before scene 5 builds the labels anew.
        DataCommon::getInstance()->m_lang = language;
        setDisplayLanguage(language);
        lala::reset();
        lala::setCurrentLanguage(language);
        play("scene 5\nwait 1\nexpect frame dailyExitNor.png");
        for (const auto& [key, plate, flushLeft] : Names) {
            SCOPED_TRACE(testing::Message() << language << " " << key);
            const std::string text = lala::getString(key);
            const std::vector<playtest::Shown> labels = playtest::lookAtScreen().labels;
            const auto shown = std::ranges::find(labels, text, &playtest::Shown::name);
            ASSERT_NE(shown, labels.end());
            const auto& label = dynamic_cast<const Label&>(*shown->node);
            const Rect box = shown->box;
            const Rect ink = paintText(text, label.style()).drawn;
            // The picture's y runs down from its top, the screen's runs up. With a box top of 866
            // and ink from 10 to 50, the letters reach from 819 to 853 once the padding is off.
            const Rect inkOnScreen{box.x + ink.x + Padding, box.top() - ink.top() + Padding, ink.width - 2 * Padding,
                                   ink.height - 2 * Padding};
            EXPECT_TRUE(plate.x <= inkOnScreen.x && inkOnScreen.right() <= plate.right() && plate.y <= inkOnScreen.y &&
                        inkOnScreen.top() <= plate.top())
                << inkOnScreen.x << "," << inkOnScreen.y << " " << inkOnScreen.width << "x" << inkOnScreen.height;
            EXPECT_LE(flushLeft ? inkOnScreen.x - box.x : box.right() - inkOnScreen.right(), Flush);
            // The string_view makes this compare letters; two char pointers would compare
            // addresses.
            EXPECT_EQ(box.height, std::string_view(language) == "ko" ? 50 : 70);
        }
    }
}

TEST_F(HubPlay, TheParrotFliesOutFacingTheSideItTookOffTo) {
    play("guest");
    // With this milestone claimed, entering scene 5 puts the parrot on the street.
    DataCommon::getInstance()->m_intDailyCheck[hub::ParrotMilestone] = DAILY_CLAIMED;
    play("scene 5\nwait 1");
    Sprite& parrot = streetSprite("dailyParrot");
    // The far end of one of its flights, where the attendance popup may leave it to flap and take off from.
    constexpr Point FarLeft{-400, 724};
    // Cuts off the 11 letters of the stem and reads the digits after it, so a name beginning
    // "dailyParrot5" gives 5.
    const auto frameNumber = [&] { return std::stoi(parrot.frameName().substr(std::string_view("dailyParrot").size())); };
    int takeOffs = 0;
    std::optional<bool> tookOffMirrored;
    // The condition also does the work: it puts a perched parrot at the far left, notes its facing
    // at frame 5 while it is still there, and compares at frame 6 or later. Emptying the note
    // makes that one comparison per take-off.
    m_driver.waitUntil(
        [&] {
            const int number = frameNumber();
            if (number <= 3) // only ever on a perch
                parrot.setPosition(FarLeft);
            if (number == 5 && parrot.position() == FarLeft) {
                tookOffMirrored = parrot.flipped();
            } else if (tookOffMirrored && number >= 6) {
                EXPECT_EQ(parrot.flipped(), *tookOffMirrored) << "after take-off " << takeOffs;
                // Mirrored take-offs are checked as well but not counted, so the wait lasts until
                // three have gone to the left.
                takeOffs += *tookOffMirrored ? 0 : 1;
                tookOffMirrored.reset();
            }
            return takeOffs == 3;
        },
        "three take-offs to the left");
}

TEST_F(HubPlay, APasserWalksOnWhereTheCrossingEnds) {
    constexpr double CrossingSeconds = 19;
    play("guest");
    Sprite& passer = streetSprite("msChar1_");
    m_driver.waitUntil([&] { return passer.visible(); }, "the first passer");
    m_driver.wait(CrossingSeconds + 1);
    // Either end will do, because the passer may cross in either direction.
    EXPECT_TRUE(passer.position() == Point(-300, -2) || passer.position() == Point(2200, -2));
    std::set<std::string> steps;
    // Standing at the end, the passer must still go through three different pictures in 60 frames.
    // A walk that stopped with the crossing would show one.
    for (int frame = 0; frame < 60; ++frame, m_driver.step())
        steps.insert(passer.frameName());
    EXPECT_EQ(steps.size(), 3U);
}

} // namespace
