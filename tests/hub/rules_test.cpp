/*
 * Checks the hub's rules as plain functions on the game record, with no screen involved. A test
 * sets fields of mom() or data(), calls one rule, and compares both the answer and what the rule
 * wrote back. The writing back matters as much as the answer: it is what keeps news from being
 * told twice and awards from being paid twice. Video offers keep their state in a value of their
 * own, which the caller passes from one result to the next.
 */
#include "hub/rules/awards.h"
#include "hub/rules/day_cycle.h"
#include "hub/rules/news.h"
#include "hub/rules/video_offers.h"
#include "support/core_test.h"

#include <climits>

namespace hub {
namespace {

using HubRules = CoreTest;

// Collects the ticks that make a sound. Changes of phase sound at 600, 1200, 1800 and 2400;
// between them 91 and 92 come 200 and 400 ticks into a phase, and the last phase adds 106 and 107.
TEST_F(HubRules, ADayHasFourPhasesWithTheirSounds) {
    std::vector<std::pair<int, int>> heard;
    // The upper bound is included because the last sound falls on the closing tick of the day.
    // Music and effect are added up, so a tick that started both would show as one unexpected
    // number.
    for (int tick = 0; tick <= 4 * PhaseTicks; ++tick)
        if (const DayEvent event = advanceDay(mom()); event.music + event.effect != 0)
            heard.emplace_back(tick, event.music + event.effect);
    const std::vector<std::pair<int, int>> expected{{200, 91},  {400, 92},  {600, 12},   {800, 91},  {1000, 92},
                                                    {1200, 17}, {1400, 91}, {1600, 92},  {1800, 23}, {1900, 106},
                                                    {2000, 91}, {2200, 92}, {2300, 107}, {2400, 7}};
    EXPECT_EQ(heard, expected);
}

TEST_F(HubRules, NewsComeInOrderOfImportanceAndOnlyOnce) {
    mom().m_intMainChall[4] = mom().m_infoVisitorN->m_intCardSetNew[9] = NOTICE_PENDING;
    mom().m_intMMEventNotice[1] = mom().m_intMMissionNotice[9] = MM_SUCC;
    mom().m_intMMissionNotice[10] = mom().m_intMMissionNotice[2] = MM_OPENED;
    mom().m_intPop = 35;
    data().m_intRegSlotNotice = 8;
    mom().m_intPopupRankUP = 3;
    data().m_intChLv = 1;

    std::string told;
    // Ends only because takeNews marks what it has told; an item that stayed pending would loop
    // here for ever.
    while (const auto news = takeNews(data()))
        told += news->textKey.substr(std::size("F_MAIN_POPUP") - 1) + " ";
    EXPECT_EQ(told, "1 22 6 52 _231 _311 _30 8 _50 _CHALL_5 ");
    EXPECT_EQ(mom().m_intChallNew[8], 1);

    // Replaces the marks as a whole, including the one that the news above left at index 8.
    mom().m_intChallNew = {2};
    EXPECT_EQ(takeStandingBadges(data()), std::vector{Badge::Challenges});
    // Taking a badge uses it up, so a second call finds nothing.
    EXPECT_TRUE(takeStandingBadges(data()).empty());
}

// A case with a picture must also store the present grade as the known one, or the same news would
// return. A case without one must leave the known grade alone.
TEST_F(HubRules, OnlyTheMiddleGradesMakeNews) {
    const std::tuple<int, int, std::string> cases[] = {
        {RATING_INT_B, 10, "newTextMainDown4.png"},
        {RATING_HELL_D, 60, "newTextMainDown1.png"},
        {RATING_INT_A, 85, "newTextMainUp4.png"},
        {RATING_INT_E, 10, ""},
        {RATING_INT_D, 0, ""},
        {RATING_INT_S, 101, ""},
    };
    for (const auto& [known, wordOfMouth, picture] : cases) {
        mom().m_intGameRating = known;
        mom().m_intPop = wordOfMouth;
        // No news at all and news without a Korean picture both compare as an empty name here.
        EXPECT_EQ(takeNews(data()).value_or(News{}).koreanPicture, picture);
        EXPECT_EQ(mom().m_intGameRating, picture.empty() ? known : mom().returnRaiting());
    }
}

// The same claim is refused twice and then granted, which shows that a refusal does not mark the
// milestone as taken.
TEST_F(HubRules, AMilestoneWhosePackDoesNotFitPaysNothingAndWaits) {
    data().m_intDailyNum = 17;
    mom().m_intCardPackLv[1] = 3;
    EXPECT_EQ(claimMilestone(data(), 2), Award::TooManyPacks);
    mom().m_intCardPackLv[1] = 0;
    mom().m_intKeepNum = mom().m_intKeepMaxNum;
    EXPECT_EQ(claimMilestone(data(), 2), Award::NoRoom);
    // The box is still full, yet the answer is TooEarly: day 17 has not reached this milestone.
    EXPECT_EQ(claimMilestone(data(), 6), Award::TooEarly);
    EXPECT_EQ(mom().m_long_Money, 0);

    mom().m_intKeepNum = 0;
    EXPECT_EQ(claimMilestone(data(), 2), Award::Granted);
    EXPECT_EQ(claimMilestone(data(), 5), Award::Granted);
    EXPECT_EQ(claimMilestone(data(), 5), Award::AlreadyTaken);
    // The sum of the two grants; the repeated claim for milestone 5 added nothing.
    EXPECT_EQ(std::tuple(mom().m_long_Money, mom().m_intBrave, mom().m_intHappy), std::tuple(900'000, 85, 100));
}

// Takes one post and checks its flag on the way: it becomes 1 when the award is granted and
// otherwise keeps the value it came with, so a refused post can be tried again.
Award take(InfoMom& mom, int kind, int amount = 1, int flag = 0) {
    PostEntry post;
    post.postId = "7";
    post.postAwardKind = kind;
    post.postAwardNum = amount;
    post.postReceive = flag;
    const Award award = takePost(post, mom);
    EXPECT_EQ(post.postReceive, award == Award::Granted ? 1 : flag) << kind;
    return award;
}

TEST_F(HubRules, PostsDeliverTheirGoodsOrStayInTheBox) {
    // Kind 3 comes twice and both are granted, unlike a second IM_KIPACKAGE_2, which is refused
    // below.
    for (const int kind : {3, 3, 8, 17, 15, 50, 25, 120, IM_KIPACKAGE_2, IM_KIDOG_W, IM_KIPACKAGE_0, IM_REMOVEAD, IM_CATTICKET})
        EXPECT_EQ(take(mom(), kind), Award::Granted) << kind;
    EXPECT_EQ(std::tuple(mom().m_intClothUp[0], mom().m_intClothDown[0], mom().m_intClothSet[0], mom().m_intRing[0]),
              std::tuple(3, 8, 17, 5));
    // The shop's own goods are taken but bring nothing.
    EXPECT_EQ(std::tuple(mom().m_intKeepNum, mom().m_intDog, mom().m_intPackage0, mom().m_intRemoveAd, mom().m_intCatTicket),
              std::tuple(5, 0, 0, 0, 0));
    EXPECT_EQ(mom().m_infoVisitorN->returnCard(10, 1), 1);

    EXPECT_EQ(take(mom(), IM_KIPACKAGE_2), Award::SameItemKept);
    EXPECT_EQ(take(mom(), AWARD_MONEY, 1, 2), Award::AlreadyTaken);
    mom().m_intCardPackLv[0] = 3;
    EXPECT_EQ(take(mom(), IM_KICARD_LV2), Award::TooManyPacks);
    // The refused pack changed neither the number of packs nor the number of things kept.
    EXPECT_EQ(std::pair(mom().m_intCardPackLv[0], mom().m_intKeepNum), std::pair(3, 5));
    mom().m_intKeepNum = mom().m_intKeepMaxNum;
    EXPECT_EQ(take(mom(), 4), Award::NoRoom);
}

// Sums are held between 0 and INT_MAX. Starting from 10, INT_MIN and -11 both end at 0, and adding
// INT_MAX stops at INT_MAX instead of overflowing.
TEST_F(HubRules, AmountsFromTheServerCannotBreakTheRecord) {
    mom().m_long_Money = mom().m_intHappy = mom().m_intBrave = 10;
    take(mom(), AWARD_MONEY, INT_MIN);
    take(mom(), AWARD_HAPPY, -11);
    take(mom(), AWARD_BRAVE, INT_MAX);
    take(mom(), IM_STAMINA, -4);
    EXPECT_EQ(std::tuple(mom().m_long_Money, mom().m_intHappy, mom().m_intBrave), std::tuple(0, 0, INT_MAX));
    // A negative number of items neither lowers the stock nor takes up a place in the box.
    EXPECT_EQ(std::pair(mom().m_int_itemStamina, mom().m_intKeepNum), std::pair(0, 0));
}

// The pieces on offer go 1, 2, 3 and back to 1. A paid video moves the offer on, and so does a
// plain close; a stopped or failed video leaves it where it was.
TEST(VideoOffers, PayOncePerVideoWhateverTheHostReports) {
    struct Case {
        int pieces;
        std::vector<int> results;
        int paid, messages, nextPieces;
    };
    const Case cases[] = {
        {1, {REWARD_CLOSE_SUCC}, 1, 1, 2},
        {3, {REWARD_CLOSE_SUCC}, 3, 1, 1},
        {2, {REWARD_SUCC, REWARD_CLOSE}, 2, 1, 3},
        {2, {REWARD_SUCC, REWARD_SUCC, REWARD_CLOSE_SUCC}, 2, 1, 3},
        {1, {REWARD_CLOSE_SUCC, REWARD_CLOSE_SUCC}, 1, 1, 2},
        {2, {REWARD_SEE_STOP, REWARD_CLOSE}, 0, 0, 2},
        {3, {REWARD_CLOSE}, 0, 0, 1},
        {3, {REWARD_LOAD_FAIL}, 0, 1, 3},
        {3, {REWARD_READY_FAIL}, 0, 1, 3},
        {3, {REWARD_CLOSE_FAIL}, 0, 1, 3},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(testing::PrintToString(expected.results));
        VideoOffer offer{expected.pieces, VideoOffer::Playing};
        int paid = 0, messages = 0;
        for (const int result : expected.results) {
            const VideoOutcome outcome = settleVideo(offer, result);
            // The offer carries the memory of having been paid. Without handing it on, REWARD_SUCC
            // followed by REWARD_CLOSE_SUCC would pay 2 pieces twice.
            offer = outcome.offer;
            paid += outcome.piecesPaid;
            messages += outcome.message != VideoMessage::None;
        }
        EXPECT_EQ(std::pair(paid, messages), std::pair(expected.paid, expected.messages));
        // Compares the whole offer, so its state must be back at the default too, ready for
        // another video.
        EXPECT_EQ(offer, VideoOffer{expected.nextPieces});
    }
}

} // namespace
} // namespace hub
