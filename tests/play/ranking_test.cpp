// The ranking, played by a member against the stand-in server.
#include "play/play_test.h"

namespace {

class RankingPlay : public PlayTest {
protected:
    // boxSize is how many stacks the storage box can hold: 2 is already filled by her potions,
    // while 10 leaves room for a promotion's reward.
    void signInAtLevel50(std::int64_t boxSize) {
        playtest::storeMember("Our Cart", {{"GDATA_LEVEL", std::int64_t{50}}, {"GDATA_KEEPMAXNUM", boxSize}});
        playtest::walkToHub(m_driver);
    }

    // Goes back to the hub's menu. The daily board opens on the way and has to be closed, and the
    // tap at the centre comes last because the callers go straight on to a menu button.
    void leaveBy(const std::string& closeButton) {
        play("tap " + closeButton);
        play(R"(until frame dailyExitNor.png
                wait 0.5
                tap dailyExitNor.png
                wait 0.5
                tap 960 540
                wait 0.5)");
    }

    void enterRanking() {
        play(R"(tap f_menuNoticeN.png
                until scene 9
                wait 0.2)");
    }
};

TEST_F(RankingPlay, RefusedWithAFullBoxThenPromotedAndPlacedAmongTheOthers) {
    playtest::storeMember("Golden Ladle", {{"GDATA_RANKPOINT", std::int64_t{70'000}}});
    playtest::storeMember("Corner Pot", {{"GDATA_RANKPOINT", std::int64_t{5}}});
    signInAtLevel50(2); // Her two stacks of potions fill it.
    play(R"(tap f_menuNoticeN.png
            until text "The storage box is full."
            tap f_gOk0.png
            expect no frame gPopup3.png
            expect record GDATA_RANK_MARK 0)");

    leaveBy("rankCloseNor.png");
    // Deleting one of the two stacks makes the room: the box goes from 2 to 1, and the reward
    // brings GDATA_KEEPNUM back to the 2 expected below.
    play(R"(tap f_menuBoxN.png
            until scene 12
            tap kiMental.png
            tap f_kiDeleteNor.png
            tap f_gOk0.png)");
    leaveBy("kiCloseTou.png");
    enterRanking();
    play(R"(expect text "[bronze]"
            tap 960 60 # while the emblem is still growing
            wait 1.5
            expect frame rewardGet1_1.png
            expect sound comRankEff1
            expect sound comRankReward1
            tap 960 60
            expect record GDATA_RANK_MARK 1
            expect record GDATA_KEEPNUM 2

            tap f_rankBtnNor1.png
            until frame f_rewardGet1.png
            expect no frame f_rewardGet2.png
            tap 480 480
            expect text "Silver Signboard"
            tap f_rankBtnNor1.png
            wait 0.4
            expect no text "Silver Signboard")");

    leaveBy("rankCloseNor.png");
    enterRanking();
    // Rank 2 places her between the two stored rivals, below the 70,000 points of Golden Ladle and
    // above the 5 of Corner Pot.
    play(R"(expect record GDATA_RANKNUMBER 2
            expect text "Points to next tier : 49990"
            tap 800 560
            expect no text "Golden Ladle"
            tap 800 660
            expect text "Golden Ladle"
            expect text "Corner Pot")");
}

TEST_F(RankingPlay, AnUnreadableReplyIsAnErrorAndPromotesNobody) {
    signInAtLevel50(10);
    // The status is 200, so the request itself succeeds and the error has to come from reading the
    // body. The swap waits until after the sign-in, which still gets the ordinary replies.
    http().setTransport([](const auto&...) { return HttpResponse{.status = 200, .body = "<html>Welcome to the hotel</html>"}; });
    play(R"(tap f_menuNoticeN.png
            until text "The ranking failed to load."
            expect record GDATA_RANK_MARK 0
            tap f_gOk0.png
            tap rankCloseNor.png
            until scene 5)");
}

} // namespace
