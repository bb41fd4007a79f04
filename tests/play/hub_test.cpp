// The hub's popups that depend on what the server or other scenes have left for it.
#include "play/play_test.h"
#include "server/members.h"

namespace {

using HubPlay = PlayTest;

TEST_F(HubPlay, TheSecondPageOfPostsIsReachedAndARefusedPostWaits) {
    playtest::storeMember("Our Cart", {{"GDATA_KEEPMAXNUM", std::int64_t{2}}});
    server::Members members(m_driver.options().dataDir + "/server.db");
    members.addPost("Our Cart", {"Be brave", "7 courage", AWARD_BRAVE, 7});
    members.addPost("Our Cart", {"Smile!", "20 happiness", AWARD_HAPPY, 20});
    members.addPost("Our Cart", {"Market day", "This Saturday", 0, 0});
    members.addPost("Our Cart", {"A present", "Lv.2 card pack", IM_KICARD_LV2, 1});
    playtest::walkToHub(m_driver);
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
            expect record GDATA_MONEY 15000)");
    http().waitIdle();
    std::string waiting;
    for (const server::Post& post : members.posts("Our Cart", 8))
        waiting += post.taken ? "" : post.title + ";";
    EXPECT_EQ(waiting, "A present;Smile!;"); // The notice was seen, which is all it asks.
}

TEST_F(HubPlay, GreetingsAreReadFromFrontToBack) {
    play("guest");
    DataCommon& data = *DataCommon::getInstance();
    data.m_intBriefWeek = 3;
    data.m_intItemWeek = 4;
    data.m_intChLv = 1;
    data.m_infoMom->m_intMMissionNotice[1] = MM_OPENED;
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

} // namespace
