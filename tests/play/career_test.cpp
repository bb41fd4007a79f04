// Thirty business days from a first launch, by touches only, over fifteen evenings.
#include "play/player.h"

#include "core/data_common.h"
#include "core/local_save.h"
#include "playtest/players.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

namespace {

constexpr int Evenings = 15, DaysPerEvening = 2;
constexpr Point Ok{1080, 420}, LoneOk{960, 420};

DataCommon& data() {
    return *DataCommon::getInstance();
}
InfoMom& mom() {
    return *data().m_infoMom;
}

// What she owns and has achieved, as lines of text. The two counts of days attended rise with a new date.
std::vector<std::string> progress() {
    std::vector<std::string> lines;
    for (const auto& [key, value] : localSaveEntries(data()))
        if (key != "GDATA_MMISSION_10" && key != "GDATA_CMISSION_2")
            lines.push_back(key + "=" + toText(value));
    return lines;
}

// She decides by what the screens tell her, which is read from the game; she acts by touches.
class StallOwner {
public:
    explicit StallOwner(Player& player) : m_player(player) {}

    void claimAttendanceGift() {
        // In the order of DAILY_MILESTONE_DAYS, since the position of the day found there picks
        // the button. On a day that is no milestone she touches nothing.
        constexpr Point Buttons[DAILY_MILESTONE_COUNT]{{370, 465}, {770, 465}, {1160, 465}, {1550, 465},
                                                       {570, 110}, {965, 110}, {1360, 110}};
        const auto gift = std::ranges::find(DAILY_MILESTONE_DAYS, data().m_intDailyNum);
        if (gift == std::end(DAILY_MILESTONE_DAYS))
            return;
        const int courage = mom().m_intBrave;
        m_player.press("dailyIcon??Nor.png");
        m_player.press(Buttons[gift - std::begin(DAILY_MILESTONE_DAYS)]);
        m_player.press("*gOk0.png");
        EXPECT_GT(mom().m_intBrave, courage);
        leaveBy("dailyExitNor.png");
    }

    void levelUp() {
        // The division drops the remainder: at level 12 the bound is 12 / 5 = 2, so she needs at
        // least 3, while below level 5 a single point is enough. It is asked again after each
        // level, as both numbers may have moved.
        const auto affordable = [] { return mom().m_intBrave > mom().m_int_level / 5; };
        if (!affordable())
            return;
        m_player.press("menuMamaInfoN.png");
        while (affordable()) {
            const int level = mom().m_int_level;
            m_player.press("miLevelTou.png");
            m_player.press(Ok);
            m_player.driver.wait(2); // A milestone's banner passes.
            // Leaves the method at once when a touch did not raise the level; otherwise the loop
            // could go on pressing without end.
            ASSERT_EQ(mom().m_int_level, level + 1);
        }
        leaveBy("miCloseTou.png");
    }

    void restock() {
        constexpr int PotionPrice = 30'000, PackSize = 30;
        // Both are read before the purchase so that the exact change can be checked: 8 potions and
        // 50,000 become 38 potions and 20,000.
        const int potions = mom().m_int_itemStamina;
        const std::int64_t money = mom().m_long_Money;
        if (potions > 10 || money < PotionPrice)
            return;
        buyFirstOf({920, 830});
        EXPECT_EQ(mom().m_int_itemStamina, potions + PackSize);
        EXPECT_EQ(mom().m_long_Money, money - PotionPrice);
    }

    void buyAndWearATop() {
        constexpr int Price = 1'000'000;
        // She waits until mission 1 is solved before spending the million, and a nonzero first
        // entry in m_intClothUp keeps her from buying again.
        if (mom().m_intClothUp[0] != 0 || mom().m_long_Money < Price || mom().m_intMMission[1] != MM_SUCC)
            return;
        buyFirstOf({1265, 830});
        // Buying alone does not dress her, so the top is then picked in her own window. That she
        // owns it is checked at the end of the last evening.
        m_player.play(R"(press menuMamaInfoN.png
                         press 1100 440
                         press miPopClothUp0.png
                         press miPopCloseNor.png)");
        leaveBy("miCloseTou.png");
    }

    void makeARegularOfACardPack() {
        if (mom().m_intCardPackLv[0] == 0)
            return;
        m_player.play(R"(press *menuBoxN.png
                         press kiCardLv2.png
                         see newPopupBg4.png
                         wait 0.5
                         press 960 420)");
        leaveBy("kiCloseTou.png");

        const auto& cards = data().m_infoVisitorN->m_stuItemCardHold;
        // The card is found as the first record whose m_intRating2 is 1, and its index doubles as
        // its row in the book of regulars. If there is none, the index is the size of the list.
        const int row = static_cast<int>(std::ranges::find(cards, 1, &CardRecord::m_intRating2) - cards.begin());
        if (row >= REGULAR_KIND_COUNT) // A special guest's card works without being registered.
            return;
        m_player.press("*menuVisitorN.png");
        for (int page = 0; page < row / 3; ++page)
            m_player.press("regArrowNor2.png");
        // Three rows to a page, the first one highest: row 4 takes one page turn and then y = 720
        // - 210 * 1 = 510.
        m_player.press(Point{600, 720 - 210 * (row % 3)});
        m_player.play(R"(press 1420 600
                         press 1630 140
                         expect frame regBadge1.png)");
        leaveBy("regCloseTou.png");
    }

    // Starts the first unsolved mission of the board's first window, or solves it once its goal is met.
    void pursueMission() {
        // A reference to the live states, so that the check after the story sees what the touches
        // changed.
        const auto& states = mom().m_intMMission;
        const int mission = static_cast<int>(std::ranges::find_if(states, [](int s) { return s != MM_SUCC; }) - states.begin());
        const bool solvable = mom().resultMission(mission);
        // The window shows missions 0 to 2 only. A mission already started whose goal is not met
        // has nothing to press yet, so she tries again after the next day.
        if (mission > 2 || (states[mission] == MM_STARTED && !solvable))
            return;
        // The three missions stand side by side, at x = 480, 960 and 1440.
        m_player.play(fmt::format("press *menuMamaMN.png\npress {} 600\npress MMClickNor.png", 480 + 480 * mission));
        m_player.play(solvable ? "press f_MMSeeBtnNor4.png\npress *gOk0.png\nwait 1\npress 960 330" : "press f_MMSeeBtnNor1.png");
        // The skip button must be seen first; waiting only for its absence would succeed before
        // the story had begun.
        m_player.waitFor("res/New/skipNor.png");
        m_player.driver.waitUntil([] { return !Player::sees("res/New/skipNor.png"); }, "the story's end");
        m_player.driver.wait(3);
        EXPECT_EQ(states[mission], solvable ? MM_SUCC : MM_STARTED);
        m_player.press("f_MMSeeBtnNor2.png");
        m_player.driver.wait(1);
        leaveBy("MMCloseTou.png");
    }

    void workADay() {
        // Read after restocking and before any other purchase, so the money check below measures
        // the day's business alone.
        const int day = mom().m_intWeek;
        const std::int64_t money = mom().m_long_Money;
        m_player.play(R"(press *menuStartN.png
                         until scene 6
                         autoplay
                         wait 7
                         press gOverCloseN.png)");
        // The day ends either straight in the menu or at one more button that has to be pressed
        // first, so both are waited for.
        m_player.driver.waitUntil([&] { return m_player.driver.scene() == G_MENU_READY || Player::sees("up3GOverHellOk2.png"); },
                                  "the way home");
        if (m_player.driver.scene() != G_MENU_READY)
            m_player.press("up3GOverHellOk2.png");
        m_player.reachMenu();
        EXPECT_EQ(mom().m_intWeek, day + 1);
        EXPECT_GT(mom().m_long_Money, money);
    }

private:
    // Each errand ends back in the menu, because the next one starts by pressing a button there.
    void leaveBy(const std::string& closeButton) {
        m_player.press(closeButton);
        m_player.reachMenu();
    }

    // Takes the first item of the tab; Ok agrees to the purchase and LoneOk closes the message
    // that follows. The caller makes sure that the money is enough.
    void buyFirstOf(Point tab) {
        m_player.press("*menuItemShopN.png");
        m_player.press(tab);
        m_player.press("*isBtnPayNor.png");
        m_player.press(Ok);
        m_player.press(LoneOk);
        leaveBy("isBtnCloseTou.png");
    }

    Player& m_player;
};

class Career : public testing::Test {
protected:
    Career() {
        // mkdtemp writes the unique name over the X's in m_dataDir itself, so the member then
        // holds the folder's real path. All evenings share this folder.
        if (!mkdtemp(m_dataDir.data()))
            throw std::runtime_error("cannot make a data folder");
    }
    ~Career() override { std::filesystem::remove_all(m_dataDir); }

    void playEvening(Player& player, int evening) {
        // Only the first evening goes through the guest login and the tutorials. Later ones find
        // the save and must show the same progress as when she left.
        if (evening == 1) {
            player.beginAsGuest();
            player.takeHubTutorial();
            player.takeBusinessTutorial();
            player.reachMenu();
        } else {
            playtest::walkToHub(player.driver);
            EXPECT_THAT(progress(), testing::ContainerEq(m_progress));
        }
        // Each evening has the next date, so the attendance count equals the evening's number.
        EXPECT_EQ(data().m_intDailyNum, evening);

        StallOwner owner(player);
        owner.claimAttendanceGift();
        // Potions are bought before the day that may need them, and the other errands spend what
        // the day brought in.
        for (int day = 0; day < DaysPerEvening; ++day) {
            owner.restock();
            owner.workADay();
            owner.levelUp();
            owner.makeARegularOfACardPack();
            owner.buyAndWearATop();
            owner.pursueMission();
        }
        if (evening == Evenings)
            expectAnEstablishedStall();

        // Recorded before leaving, so that anything the way out fails to save shows up as a
        // difference next evening.
        m_progress = progress();
        // Even evenings leave by the back key and its confirmation, which ends the game with an
        // exception; odd ones only send it to the background. Both ways must keep the progress.
        if (evening % 2 == 0)
            EXPECT_THROW(player.play("back\nwait 0.5\npress *gOk0.png"), playtest::GameEnded);
        else
            player.play("background"); // as closing the window does
    }

    static void expectAnEstablishedStall() {
        // The count starts at 1 and rises by one a day, so thirty days end at 31.
        EXPECT_EQ(mom().m_intWeek, 1 + Evenings * DaysPerEvening);
        EXPECT_GE(mom().m_int_level, 20);
        EXPECT_GE(mom().returnRaiting(), RATING_HELL_D);
        EXPECT_EQ(mom().m_intMMission[1], MM_SUCC);
        EXPECT_THAT(mom().m_intCloth, testing::Contains(CLOTH_FIRST_TOP));
    }

    std::string m_dataDir = testing::TempDir() + "tabbernook-XXXXXX";
    std::vector<std::string> m_progress;
};

TEST_F(Career, ThirtyDaysOfProgressSurviveEveryRestart) {
    for (int evening = 1; evening <= Evenings; ++evening) {
        // The dates run over the end of a month.
        const Date date = evening <= 7 ? Date{2026, 3, 24 + evening} : Date{2026, 4, evening - 7};
        // The seed is the evening's number, so evenings differ from each other but a failing one
        // can be repeated exactly. Evening 7 falls on day 31 of month 3 and evening 8 on day 1 of
        // month 4.
        const playtest::Options options{.dataDir = m_dataDir, .seed = static_cast<unsigned>(evening), .date = date};
        runGame(options, [&](Player& player) { playEvening(player, evening); });
        // Later evenings build on this one's save, so going on after a failure would only add
        // misleading ones.
        ASSERT_FALSE(HasFailure()) << "evening " << evening;
    }
}

} // namespace
