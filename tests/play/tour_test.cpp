// Every scene and its popups in every language. Whatever comes on the screen on the way is proofread.
// TABBERNOOK_TOUR_SHOTS names a folder for screenshots; TABBERNOOK_TOUR_STOPS is a pattern that picks the stops to shoot.
#include "play/player.h"

#include "core/languages.h"
#include "engine/engine.h"
#include "play/play_test.h"
#include "playtest/screen.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fnmatch.h>
#include <set>

namespace {

// Each test is one route through the game, run once for each language. The route's stops and the
// glances between them share one proofreading. Googletest builds a new fixture for each run, so
// the counts and the known wordings start empty.
class Tour : public testing::TestWithParam<std::string_view> {
protected:
    // The hooks can be set only in here, where runGame hands over its player, and they are set
    // before the route so that its first screens are proofread too.
    void tour(const std::function<void(Player&)>& route) {
        runGame({.language = std::string(GetParam())}, [&](Player& player) {
            player.onStop = [&](const std::string& name) { stop(player.driver, name); };
            player.driver.onFrame = [&] { glance(player.driver); };
            route(player);
        });
    }

    // While something plays by itself, every new wording is a stop.
    void watch(const std::string& name, const std::function<void()>& show) {
        // glance() reads this name on the frames that run inside show(), so show has to let the
        // game run on.
        m_watching = name;
        show();
        m_watching.clear();
    }

private:
    // ADD_FAILURE doesn't end the test, so one tour goes on to its last stop and reports the bad
    // texts it meets on the way.
    static void proofread() {
        for (const std::string& text : playtest::proofreadScreen())
            ADD_FAILURE() << "a figure or a character alone on a line: " << text;
        for (const std::string& text : playtest::textsAtTheWrongSide())
            ADD_FAILURE() << "an Arabic text at the wrong side of its box: " << text;
    }

    void stop(playtest::Driver& driver, const std::string& name) {
        proofread();
        // Counted before the filter, so a stop keeps its number whichever ones are picked for
        // shooting.
        ++m_stops;
        const char* folder = std::getenv("TABBERNOOK_TOUR_SHOTS");
        const char* wanted = std::getenv("TABBERNOOK_TOUR_STOPS");
        // Without a folder a stop only proofreads, and without a pattern each stop is shot.
        // fnmatch gives 0 for a match, and FNM_EXTMATCH admits alternatives such as "@(hub|quit)".
        if (!folder || (wanted && fnmatch(wanted, name.c_str(), FNM_EXTMATCH) != 0))
            return;
        std::filesystem::create_directories(folder);
        // Googletest calls a parameterized test "Member/ko", and the slash would be taken for a
        // folder in the path. The first stop of that test becomes "ko-Member-01-offline.png".
        const std::string_view test = testing::UnitTest::GetInstance()->current_test_info()->name();
        driver.screenshot(
            fmt::format("{}/{}-{}-{:02}-{}.png", folder, GetParam(), test.substr(0, test.find('/')), m_stops, name));
    }

    // Catches texts that come and go between two stops. One shown for fewer than 15 frames can
    // slip through.
    void glance(playtest::Driver& driver) {
        constexpr int FramesPerGlance = 15;
        if (++m_frames % FramesPerGlance != 0)
            return;
        proofread();
        bool news = false;
        for (const playtest::Shown& label : playtest::lookAtScreen().labels) {
            std::string wording = label.name;
            // Drops the characters from the space to '@', digits among them, so "Day 12" and "Day
            // 13" both become "Day" and a running counter makes no news. The bytes of Korean or
            // Arabic letters lie outside this range whether char is signed or not, and stay.
            std::erase_if(wording, [](char c) { return c >= ' ' && c < 'A'; });
            // A label still fading in is neither news nor remembered, so its stop comes once it is
            // fully opaque. Wordings are remembered outside watch() too: one met earlier in the
            // tour makes no stop later.
            if (label.node->opacity() == Opaque && m_wordings.insert(wording).second)
                news = true;
        }
        if (news && !m_watching.empty())
            stop(driver, m_watching);
    }

    std::string m_watching;
    std::set<std::string> m_wordings;
    int m_stops = 0;
    int m_frames = 0;
};

TEST_P(Tour, FirstLaunch) {
    tour([&](Player& player) {
        player.beginAsGuest();
        // The intro plays by itself until mCartR1.png, and its new wordings make the stops. The
        // skip button has to be pressed afterwards, as takeHubTutorial() begins at the intro's
        // end.
        watch("intro", [&] { player.waitFor("mCartR1.png"); });
        player.press("res/New/skipNor.png");
        player.takeHubTutorial();
        player.takeBusinessTutorial();
        player.reachMenu();
    });
}

TEST_P(Tour, Member) {
    tour([](Player& player) {
        // The network is off for the first press of the guest button, which gives the offline
        // notice, and has to be back on before the second, which leads to the sign-up.
        player.play(R"(store TUTO 1
            launch
            until scene 2
            press 960 180
            network 0
            press *tmGuestNor.png
            stop offline
            press *gOk0.png
            network 1
            press *tmGuestNor.png
            stop sign-up
            press 980 643
            type "mom@example.org"
            press *gOk0.png
            stop sign-up
            press 960 400
            press 980 544
            type "tteokbokki"
            press 980 462
            type "tteokbokki"
            press *gOk0.png
            see tmShop.png
            stop stall-name
            press 960 483
            type "Our Cart"
            press *gOk0.png
            see mCartR1.png
            press res/New/skipNor.png)");
        player.reachMenu();
        player.play(R"(press menuMessageN.png
            stop post-box
            press *postOkNor.png
            stop post-box
            press postClose.png)");
        player.reachMenu();
        player.play(R"(press *menuPointShopN.png
            see psTalkClick.png
            stop point-shop
            press psTalkClick.png
            see x1.png
            wait 1
            stop point-shop
            press 660 380
            see *gOk0.png
            stop point-shop
            press *gOk0.png
            press pSCloseTou.png)");
        player.reachMenu();
        player.play(R"(press *menuNoticeN.png
            until scene 9
            wait 1
            stop ranking-too-early)");
    });
}

TEST_P(Tour, Ranking) {
    tour([](Player& player) {
        playtest::storeMember("Golden Ladle", {{"GDATA_RANKPOINT", std::int64_t{70'000}}});
        playtest::storeMember("Our Cart", {{"GDATA_LEVEL", std::int64_t{50}}});
        playtest::walkToHub(player.driver);
        // "*r[ae][nw]*BtnNor1.png" fits f_rankBtnNor1.png: the first star takes "f_", the brackets
        // "a" and "n", the second star "k". It also fits a name with "rew" in place of "ran".
        player.play(R"(press *menuNoticeN.png
            until scene 9
            wait 2
            stop ranking-promotion
            press 960 60
            wait 1.5
            stop ranking-promotion
            press 960 60
            stop ranking
            press 800 560
            stop ranking
            press 800 400
            stop ranking
            press *r[ae][nw]*BtnNor1.png
            stop ranking-rewards
            press 480 480
            stop ranking-rewards)");
    });
}

TEST_P(Tour, Settings) {
    tour([](Player& player) {
        player.play(R"(guest
            press menuOptionN.png
            stop settings
            press envTitleNor1.png
            stop settings-sound
            press envTitleNor2.png
            press f_envBtnNor1.png)");
        // The numbers are the pages of the guide's four topics, 9 stops in all. The topics stand
        // 165 apart, at y 820, 655, 490 and 325. A topic that gains a page needs its number raised
        // here, or that page goes unread.
        for (int topic = 0; const int pages : {2, 2, 3, 2}) {
            player.press(Point{338, 820 - 165 * topic++});
            for (int page = 0; page < pages; ++page)
                player.play("stop guide\npress 1690 110");
        }
        player.play(R"(press 1766 970
            press f_envBtnNor2.png
            stop settings-credits
            press envBgmNor1.png
            stop settings-credits
            press 1866 1027
            press envBackNor.png
            press f_envBtnNor3.png
            stop settings-terms
            press 1866 1027
            press f_envBtnNor4.png
            stop settings-inquiry
            press *gOk0.png
            press envLangNor.png
            stop settings-languages)");
        player.press(GetParam() == "ko" ? Point{810, 550} : Point{810, 630});
        player.play(R"(press 300 300
            stop settings-languages
            press *gCancel0.png)");
    });
}

TEST_P(Tour, Hub) {
    tour([](Player& player) {
        // The launch is played step by step, without reachMenu(), because that closes whatever
        // greets her, and the attendance board is itself a stop here.
        playtest::storeGuest({});
        player.play(R"(store BRIEF_WEEK 1
            store ITEM_WEEK 4
            store GDATA_CMISSION_0 100
            store GDATA_LEVEL 35
            store GDATA_MONEY 20000000
            launch
            until scene 2
            press 960 180
            see mCartR1.png
            press res/New/skipNor.png
            stop attendance-board)");
        player.reachMenu();
        player.play(R"(stop hub
            press dailyIcon??Nor.png
            stop attendance
            press 370 465
            stop attendance
            press *gOk0.png
            press dailyExitNor.png)");
        player.reachMenu();
        player.play(R"(press *menuChellN.png
            stop challenges
            press 660 550
            stop challenges
            press *gOk0.png
            press 360 550
            see *MMSuccBg.png
            wait 1
            stop challenges
            press *gOk0.png
            press challCloseNor.png)");
        player.reachMenu();
        player.play(R"(press *menuBInfoN.png
            stop business-info
            press 960 540)");
        player.reachMenu();
        // The quit popup comes last, as the route ends with it open.
        player.play(R"(back
            wait 0.5
            stop quit)");
    });
}

TEST_P(Tour, BusinessDay) {
    tour([&](Player& player) {
        player.play("guest GDATA_POP=98 GDATA_LEVEL=55 GDATA_ITEMSTAMINA=40 BRIEF_WEEK=5 GDATA_INSTALL_SET0=4 "
                    "GDATA_ITEMCARD_COUNT=2 GDATA_ITEMCARD_CHKIND_0=1 GDATA_ITEMCARD_RATINGKIND_0=2 "
                    "GDATA_INSTALL_SATISFACTION_0=100");
        player.play(R"(tap 1700 100
            see gReadyBg.png
            wait 0.3
            stop day-ready
            see *bussSetCloseTou.png
            stop day-briefing
            press *bussSetCloseTou.png
            wait 2
            press 1640 50
            stop day-regulars
            press regInfoCloseNor.png
            press *ExitNor.png
            stop day-leave
            press 830 420
            press 1800 520
            stop day)");
        // autoplay carries the day on without stop commands, so its stops come from the glances: a
        // new wording makes one, while a changing sum or count does not.
        watch("day", [&] { player.play("autoplay"); });
        player.play(R"(wait 7
            stop results
            press gOverAdvertsing.png
            wait 1
            stop results
            press 960 420
            press gOverCloseN.png
            see up3GOverHellOk2.png
            wait 1
            stop results-promotion
            press up3GOverHellOk2.png)");
        player.reachMenu();
    });
}

TEST_P(Tour, Shop) {
    tour([](Player& player) {
        player.play(R"(guest GDATA_BRAVE=180
            press *menuItemShopN.png)");
        // A shelf is three cards side by side, and a press at 1710 490 moves on by one card, so
        // three presses bring up the next shelf. Six shelves of clothes make 18 stops.
        const auto browseCards = [&](Point tab, const std::string& name, int shelves) {
            player.press(tab);
            for (int shelf = 0; shelf < shelves; ++shelf) {
                for (const int x : {820, 1160, 1500})
                    player.play(fmt::format("press {} 490\nstop {}", x, name));
                for (int card = 0; card < 3; ++card)
                    player.press(Point{1710, 490});
            }
        };
        // Four slots stand in a row: slot 6 is the third of the lower row, at x 790 + 267 * 2 =
        // 1324 and y 340. With two rows, slots may be 8 at most.
        const auto browseSlots = [&](Point tab, const std::string& name, int slots) {
            player.press(tab);
            for (int slot = 0; slot < slots; ++slot)
                player.play(fmt::format("press {} {}\nstop {}", 790 + 267 * (slot % 4), slot < 4 ? 600 : 340, name));
        };
        browseCards({750, 830}, "shop-money", 1);
        browseSlots({920, 830}, "shop-tools", 6);
        browseSlots({1095, 830}, "shop-rings", 7);
        browseCards({1265, 830}, "shop-clothes", 6);
        browseCards({1413, 830}, "shop-pets", 1);
        browseCards({1587, 830}, "shop-packages", 2);
        player.play(R"(press 1587 830
            press 1610 145
            stop shop-checkout
            press 960 420
            press 1160 490
            press 1610 145
            stop shop-checkout
            press 1080 420
            stop shop-checkout)");
    });
}

TEST_P(Tour, Storage) {
    tour([](Player& player) {
        player.play("guest GDATA_KEEPNUM=7 GDATA_PACKAGE_3=1 GDATA_CHLEVEL_2=1 GDATA_ITEMRING_0=4 "
                    "GDATA_ITEMCLOTHHOLD_UP_0=2 GDATA_ITEMCLOTHHOLD_DOG=1");
        player.play(R"(press *menuBoxN.png
            stop storage
            press kiCardLv2.png
            see newPopupBg4.png
            wait 0.5
            stop storage-opening
            press 960 420
            press kiPackage.png
            see newPopupBg4.png
            wait 0.5
            stop storage-opening
            press 960 420
            press kiExtensionNor.png
            stop storage-expand
            press 1080 420
            stop storage-expand
            press 960 420)");
        // Before each item the storage goes back to its kiAll tab. The pattern leaves three
        // characters open, so it fits a name that ends in Nor as well as one in Tou, whichever
        // picture the tab shows.
        for (const char* item : {"kiStamia.png", "kiCloth2.png", "up3KiDog.png", "kiSkill4.png"})
            player.play(fmt::format("press *kiAll???.png\npress {}\nstop storage-item", item));
        player.play(R"(press *kiDeleteNor.png
            stop storage-delete)");
    });
}

TEST_P(Tour, Mother) {
    tour([](Player& player) {
        player.play("guest GDATA_LEVEL=14 GDATA_BRAVE=6 GDATA_ITEMRING_0=1 GDATA_ITEMCLOTHHOLD_SET_4=16");
        player.play(R"(press menuMamaInfoN.png
            until scene 8
            stop mother
            press miSkillCloseNor.png
            stop mother-skill
            press miLevelTou.png
            stop mother-level
            press 1080 420
            stop mother-level
            wait 1.4
            press miLevelTou.png
            stop mother-level
            press 960 420
            press 1100 440
            press miPopClothSet4.png
            stop mother-clothes
            press 1100 570
            press 1550 730
            stop mother-rings)");
    });
}

TEST_P(Tour, Regulars) {
    tour([](Player& player) {
        // A treat costs one courage, so GDATA_BRAVE=1 pays for the single treat accepted here at
        // 1080 420.
        player.play(R"(guest GDATA_BRAVE=1 GDATA_ITEMCARDHOLD_RATING2_2=1 GDATA_ITEMCARD_COUNT=2
            press *menuVisitorN.png
            stop regulars
            press 600 300
            press 1630 140
            stop regulars
            press 960 420
            press 1420 600
            stop regulars
            press 1630 140
            stop regulars
            press 820 140
            stop regulars-treat
            press 1080 420
            wait 0.5
            press 270 130
            stop regulars-list
            press 960 550
            stop regulars-list)");
    });
}

TEST_P(Tour, Missions) {
    tour([&](Player& player) {
        player.play(R"(guest GDATA_MONEY=1200000 GDATA_LEVEL=5 GDATA_MMISSION_0=3
            press *menuMamaMN.png
            stop missions
            press f_MMEpisodeNor1.png
            press MMClickNor.png
            stop mission
            press f_MMSeeBtnNor1.png)");
        // Waits for the skip button to go, so the button must already be up: the press before this
        // gives the story time to open. Otherwise the wait would end at once and the story would
        // pass without stops.
        watch("story", [&] { player.driver.waitUntil([] { return !Player::sees("res/New/skipNor.png"); }, "the story's end"); });
        player.play(R"(wait 1
            stop mission
            press f_MMSeeBtnNor4.png
            stop mission-question
            press *gOk0.png
            wait 1
            stop mission-success
            press 960 330)");
        watch("story", [&] { player.waitFor("mainRewardItem1.png"); });
        player.play(R"(wait 0.5
            stop mission-reward
            wait 1
            press f_MMSeeBtnNor2.png
            wait 1)");
        for (int window = 0; window < 4; ++window)
            player.play("stop missions\npress 1740 480");
        player.press("MMCloseTou.png");
        player.reachMenu();
        player.play(R"(press *menuCollectionN.png
            press cbStory3_3.png
            stop collection
            press cbStory2_1.png
            stop collection
            press cbRightNor.png
            stop collection)");
    });
}

TEST_P(Tour, CatGame) {
    tour([](Player& player) {
        player.play(R"(guest
            press menuMiniGameN*.png
            see catGameClose1.png
            stop cat-rules
            press catGameClose1.png
            wait 1)");
        // The count has to match the greeting: with one speech too few, the stop named cat-lobby
        // would still show the greeting.
        for (int speech = 0; speech < 5; ++speech)
            player.play("stop cat-greeting\npress catMainNextArrow1.png");
        // Nobody touches the game once it has started: the script waits until it is lost and the
        // offer to revive comes up with its gCancel0 button. Refusing the offer leads to the
        // results.
        player.play(R"(stop cat-lobby
            press catMainPrice_*1.png
            stop cat-prices
            press 960 700
            press catMainGetTicket_*1.png
            stop cat-ticket
            press *gCancel0.png
            press catMainGameStart_*1.png
            stop cat-lobby
            press catMainGameStart_*1.png
            stop cat-question
            press *gOk0.png
            wait 2.5
            stop cat-game
            see *gCancel0.png
            stop cat-revive
            press *gCancel0.png
            see catGameOverBg*.png
            wait 1
            stop cat-results)");
    });
}

INSTANTIATE_TEST_SUITE_P(, Tour, testing::ValuesIn(LANGUAGES), [](const auto& test) { return std::string(test.param); });

} // namespace
