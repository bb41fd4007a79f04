// The cat game, played by someone who reads the board.
#include "play/play_test.h"

#include "playtest/screen.h"

#include <algorithm>

namespace {

class CatGamePlay : public PlayTest {
protected:
    static InfoMom& mom() { return *DataCommon::getInstance()->m_infoMom; }

    // Where the fully risen cats that hold this item are.
    static std::vector<Point> catsWith(const std::string& item) {
        std::vector<Point> cats;
        // The positions hold for the current frame only, so callers look again after waiting. The
        // last picture number tells how far a cat has risen: 1 is just rising, 4 fully up.
        for (const playtest::Shown& sprite : playtest::lookAtScreen().sprites)
            if (sprite.name.find("_catPlay" + item) != std::string::npos && sprite.name.ends_with("_4.png"))
                cats.push_back(sprite.box.centre());
        return cats;
    }

    // Taps every cat with good food, one wave after another.
    void catchFoodUntil(const std::function<bool()>& done) {
        while (!done()) {
            // The goal also ends the wait, because once a stage is over there may be no more good
            // food to come.
            m_driver.waitUntil([&] { return done() || !catsWith("SaveFood").empty(); }, "good food");
            // The list is taken once for the whole wave, and done() is asked again only after each
            // cat in it was tapped.
            for (const Point cat : catsWith("SaveFood"))
                m_driver.tap(cat);
        }
    }

    void hitBurntFood() {
        m_driver.waitUntil([] { return !catsWith("BurntFood").empty(); }, "burnt food");
        // No frame passes between the wait and this look, so the list still has a first cat.
        m_driver.tap(catsWith("BurntFood").front());
    }

    void enterLobby() {
        play(R"(tap menuMiniGameNEn.png
                until frame catMainSkip1.png
                tap catMainSkip1.png)");
    }

    void closeAttendanceBoard() {
        play(R"(until frame dailyExitNor.png
                wait 0.5
                tap dailyExitNor.png
                wait 0.5
                tap 960 540
                wait 0.5)");
    }
};

TEST_F(CatGamePlay, FiveStagesAndAReviveRaiseThePricesOfOneBusinessDay) {
    play("guest CAT_BRIEF=5");
    enterLobby();
    play(R"(tap catMainGetTicket_en1.png
            tap f_gOk0.png
            until text "2"
            tap catMainGameStart_en1.png
            tap catMainTicketT2_fo1.png
            tap catMainGameStart_en1.png
            until frame gPopup4.png
            tap f_gOk0.png)");
    // The start of the game has used up the tickets fetched above.
    EXPECT_EQ(mom().m_intCatTicket, 0);

    // Each picture appears with the next stage, so reaching the third means that three stages are
    // won.
    for (const char* rooms : {"catPlayGu8.png", "catPlayGu9.png", "catPlayGu10.png"})
        catchFoodUntil([&] { return playtest::showsFrame(rooms); });
    m_driver.wait(1.7); // The fourth stage's banner passes.
    catchFoodUntil([] { return playtest::showsFrame("catPlayNext.png"); });
    const double lastStage = m_driver.time();
    // She holds out another 20 seconds in the last stage, and the check below shows that catching
    // all the good food costs no heart.
    catchFoodUntil([&] { return m_driver.time() > lastStage + 20; });
    play("expect no frame catPlayHeartDead1.png");

    // From here she touches no cat, so the hearts run out by themselves; the revive then gives
    // back a single one.
    play(R"(until text "Out of hearts!"
            ads 1 6 4
            tap f_gOk0.png
            until text "You got a heart back."
            tap f_gOk0.png
            expect frame catPlayHeartDead2.png)");
    // With one heart left, one burnt piece is enough to end the game for good.
    hitBurntFood();
    play("until frame catGameOverBg.png");
    // A copy, because the game clears its own bonuses after the business day and they are needed
    // for comparison until then.
    const InfoMom::Prices won = mom().m_intCatPricePlus;
    for (const int bonus : won) {
        EXPECT_GT(bonus, 0);
        EXPECT_TRUE(playtest::showsText(std::to_string(bonus)));
    }

    play("tap catGameClose1.png");
    closeAttendanceBoard();
    play(R"(tap f_menuStartN.png
            until scene 6)");
    // The bonus is added on top of the usual price: a base of 500, m_intHappy of 20 and a bonus of
    // 30 would sell at 550.
    for (int category = 0; category < PRICE_CATEGORY_COUNT; ++category)
        EXPECT_EQ(mom().getSellPrice(category, 1), mom().m_intBsnPriceBase[category] + mom().m_intHappy + won[category]);
    play(R"(autoplay
            wait 6.3
            tap gOverCloseN.png
            until scene 5)");
    // The bonuses last for one business day, so each category is back at zero.
    EXPECT_EQ(mom().m_intCatPricePlus, InfoMom::Prices{});
}

TEST_F(CatGamePlay, ACatchAsTheCatRisesLeavesNoPanBehind) {
    play("guest CAT_BRIEF=5");
    enterLobby();
    play(R"(tap catMainGameStart_en1.png
            tap catMainGameStart_en1.png
            until frame gPopup4.png
            tap f_gOk0.png)");
    const auto showing = [](const std::string& part) {
        auto sprites = playtest::lookAtScreen().sprites;
        std::erase_if(sprites, [&](const playtest::Shown& sprite) { return sprite.name.find(part) == std::string::npos; });
        return sprites;
    };
    const auto rising = [](const playtest::Shown& cat) { return cat.name.ends_with("_1.png"); };
    // The tap has to come while a cat is still on its first picture, which is why catsWith, which
    // sees only fully risen ones, is no use here.
    m_driver.waitUntil([&] { return std::ranges::any_of(showing("SaveFood"), rising); }, "good food");
    m_driver.tap(showing("SaveFood").front().box.centre());
    m_driver.wait(1);
    // After a second each price pan must belong to a cat that is fully up with its food; one left
    // over from the caught cat would make the first count larger.
    EXPECT_EQ(showing("PricePan").size(), catsWith("SaveFood").size() + catsWith("BurntFood").size());
}

TEST_F(CatGamePlay, EverySecondGameOnlineEndsInOneInterstitial) {
    play("guest CAT_BRIEF=5 GDATA_MMISSION_8=90");
    struct Visit {
        int network, removeAds, interstitialsSoFar;
    };
    // The last number is the total since launch, not per visit. The offline visit and the one with
    // ads removed show nothing and do not count towards the pair: the fourth visit is the second
    // that counts and brings the one interstitial, and the fifth begins a new pair.
    for (const Visit visit : {Visit{1, 0, 0}, {0, 0, 0}, {1, 1, 0}, {1, 0, 1}, {1, 0, 1}}) {
        mom().m_intRemoveAd = visit.removeAds;
        play("network " + std::to_string(visit.network));
        enterLobby();
        // She taps no cat and declines the revive, which is the shortest way to a finished game.
        play(R"(tap catMainGameStart_en1.png
                tap catMainGameStart_en1.png
                until frame gPopup4.png
                tap f_gOk0.png
                until text "Out of hearts!"
                tap f_gCancel0.png
                until frame catGameOverBg.png
                ads 1 4
                tap catGameClose1.png)");
        closeAttendanceBoard();
        EXPECT_EQ(std::ranges::count(m_driver.journal().host, host_key::Interstitial), visit.interstitialsSoFar);
    }
}

} // namespace
