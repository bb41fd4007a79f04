/*
 * Checks both directions of the exchange with the server. serverSaveForm turns the game into one
 * form text, which is compared literally because order and spaces count; restoreFromLoginReply
 * reads a JSON reply into the game and tells whether it did. The reply tests show that single odd
 * values are tolerated and gaps are filled, while a reply that is no saved game leaves the game as
 * it was.
 */
#include "core/server_record.h"

#include "support/core_test.h"
#include "support/whole_game.h"

#include <regex>

using ServerRecord = CoreTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(ServerRecord, TheFormKeepsItsKeysOrderAndSpacesToTheByte) {
    // The form with its values cut out. The uneven spaces, such as the two before &TCustKind10 and
    // the missing one after uid=, are part of what is compared and must not be tidied.
    const std::string blankForm =
        "uid=&MWeek= &MMoney= &MBrave= &MHappy= &MLevel= &MPop= &MBag= &MCardKind1= &MCardRating1= &MCardSatis1= &MCardKind2= "
        "&MCardRating2= &MCardSatis2= &MCardKind3= &MCardRating3= &MCardSatis3= &MItem1= &MItem2= &MCloth1= &MCloth2= "
        "&TStamina= &TMental= &Tring1= &Tring2= &Tring3= &Tring4= &Tring5= &Tring6= &Tring7= &TCustKind1= &TCustRating11= "
        "&TCustRating12= &TCustRating13= &TCustKind2= &TCustRating21= &TCustRating22= &TCustRating23= &TCustKind3= "
        "&TCustRating31= &TCustRating32= &TCustRating33= &TCustKind4= &TCustRating41= &TCustRating42= &TCustRating43= "
        "&TCustKind5= &TCustRating51= &TCustRating52= &TCustRating53= &TCustKind6= &TCustRating61= &TCustRating62= "
        "&TCustRating63= &TCustKind7= &TCustRating71= &TCustRating72= &TCustRating73= &TCustKind8= &TCustRating81= "
        "&TCustRating82= &TCustRating83= &TCustKind9= &TCustRating91= &TCustRating92= &TCustRating93=  &TCustKind10= "
        "&TCustRating101= &TCustRating102= &TCustRating103= &TClothUp1= &TClothUp2= &TClothUp3=  &TClothUp4=  &TClothUp5= "
        "&TClothDown1= &TClothDown2= &TClothDown3=  &TClothDown4=  &TClothDown5= &TClothSet1= &TClothSet2= &TClothSet3= "
        "&TClothSet4= &pack1=  &pack2= &pack3= &chLevel2= &chLevel3= &Main1= &Main2= &Main3= &Main4= &Main5= &Main6= &Main7= "
        "&Main8= &Main9= &SMain1= &SMain2= &SMain3= &SMain4= &SMain5= &SMain6= &SMain7= &SMain8= &SMain9= &KeepNum= "
        "&KeepMaxNum= &mMiss1= &mMiss2= &mMiss3= &mMiss4= &mMiss5= &mMiss6= &mMiss7= &mMiss8= &mMiss9= &mMiss10= &mMiss11= "
        "&cMiss1= &cMiss2= &cMiss3= &cMiss4= &cMiss5= &cMiss6= &cMiss7= &cMiss8= &cMiss9= &cMiss10= &rankMark= &rankPoint= "
        "&rankReward1= &rankReward2= &rankReward3= &rankReward4= &rankReward5= &rankBestHit= &rankBestGold=";
    data().guestData();
    // An ampersand and a space inside a value would look like the end of a field, so this uid
    // shows that they are escaped.
    data().m_strUid = "a&b c";
    const std::string form = serverSaveForm(data());
    // Cuts each value from its equals sign up to the next space or ampersand: "MMoney=10000 &"
    // becomes "MMoney= &". An unescaped uid would leave "&b c" behind and fail here too.
    EXPECT_EQ(std::regex_replace(form, std::regex("=[^ &]*"), "="), blankForm);
    EXPECT_THAT(form, testing::StartsWith("uid=a%26b%20c&MWeek=1 &MMoney=10000 &"));
    EXPECT_THAT(form, HasSubstr("&Main3=000000 &"));
    EXPECT_THAT(form, HasSubstr("&SMain3=00 &"));
}

TEST_F(ServerRecord, SetsTravelByWhatTheyAreAndNotByTheirSlot) {
    // The slots are in no order. Set 12 lies in the fifth slot and yet has to appear as
    // TClothSet1, and 17 shows in none of the four fields.
    mom().m_intClothSet = {17, 11, 0, 13, 12, 14};
    mom().m_intRemoveAd = mom().m_intFat = 1;
    mom().setMain(IM_KIFAT1);
    const std::string form = serverSaveForm(data());
    EXPECT_THAT(form, HasSubstr("&TClothSet1=12 &TClothSet2=11 &TClothSet3=14 &TClothSet4=13 &"));
    EXPECT_THAT(form, HasSubstr("&Main3=100101 &"));
    EXPECT_THAT(form, HasSubstr("&SMain3=01 &"));
}

TEST_F(ServerRecord, ASparseReplyIsReadForgivinglyAndCompleted) {
    // A value that differs from the reply's 5, so that the check below proves it was overwritten.
    mom().m_intBrave = 9;
    // Numbers come as text or as numbers, with spaces around them, letters after them, fractions
    // or far too many digits. MCard and Tring have the wrong shape and must not spoil the rest.
    ASSERT_TRUE(restoreFromLoginReply(data(), R"({"MLevel": " 50  ", "MCloth1": "16", "MPop": "20x", "MMoney": "200000",
        "MWeek": "99999999999999999999999", "MHappy": "4", "MBrave": 5, "MItem1": 2.9, "MItem2": -3e20, "rankPoint": 1500, "rankReward1": "0", "MCard": [7], "Tring": {},
        "TMain": [{"Main3": "011010", "Main5": "1"}], "SMain": [{"SMain3": "10"}], "Mmission": [{"mMiss10": "3"}]})"));
    EXPECT_EQ(std::tuple(mom().m_int_staminaMax, mom().m_intGameRating, mom().m_intSkillOpen[2]),
              std::tuple(350, RATING_INT_C, 1));
    // The week has more digits than an int can hold and stops at INT_MAX.
    EXPECT_EQ(std::tuple(mom().m_intWeek, mom().m_intHappy, mom().m_intBrave), std::tuple(INT_MAX, 12, 5));
    // 2.9 loses its fraction and becomes 2, while -3e20 is clamped to INT_MIN.
    EXPECT_THAT(mom().m_intItemInstallSet, ElementsAre(2, INT_MIN));
    EXPECT_EQ(std::pair(mom().m_intRankPoint, mom().m_intRankReward[0]), std::pair(1500, 0));
    EXPECT_THAT((std::array{mom().m_intRemoveAd, mom().m_intPackage0, mom().m_intDog, mom().m_intFat}), ElementsAre(0, 1, 1, 0));
    EXPECT_THAT(mom().m_intClothSet, ElementsAre(0, 0, 0, 0, 16, 0));
    EXPECT_EQ(std::pair(mom().checkMain(IM_KIDOG_W), mom().checkMain(IM_KIFAT1)), std::pair(1, 0));
    // mMiss10 counts from 1 and lands at index 9. The other entries are absent from the reply and
    // get the values expected here.
    EXPECT_THAT(mom().m_intMMission, ElementsAre(1, 1, 0, 0, 0, 0, 0, 0, 0, 3, 0));
}

TEST_F(ServerRecord, WhatIsNotASavedGameRestoresNothing) {
    playWholeGame(data());
    const auto before = snapshot(data());
    EXPECT_FALSE(restoreFromLoginReply(data(), std::nullopt));
    // One reply holds a name but no level, and one with a readable level lacks its closing brace.
    // Half a million open brackets would exhaust the stack of a parser that calls itself for each
    // level.
    for (const std::string& reply : std::vector<std::string>{"", "{}", "[]", "7", "<html>", R"({"error":"busy","SName":"x"})",
                                                             R"({"MLevel":null})", R"({"MLevel":"3")", std::string(500'000, '[')})
        EXPECT_FALSE(restoreFromLoginReply(data(), reply)) << reply.substr(0, 40);
    // A refused reply must not leave anything half written, so the whole game is compared with its
    // state before the attempts.
    EXPECT_EQ(snapshot(data()), before);
}
