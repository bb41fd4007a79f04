// Where the regulars' marks and cards stand, on the regulars screen and in a business day.
#include "play/play_test.h"
#include "playtest/screen.h"
#include "ui/regulars_list.h"

#include <algorithm>

namespace {

using RegularsPlay = PlayTest;

// The lower-left corners of the sprites that show the frame, from the bottom up.
std::vector<std::pair<float, float>> cornersOf(const std::string& frame) {
    std::vector<std::pair<float, float>> corners;
    for (const playtest::Shown& shown : playtest::lookAtScreen().sprites)
        if (shown.name == frame)
            corners.emplace_back(shown.box.x, shown.box.y);
    std::ranges::sort(corners, {}, &std::pair<float, float>::second);
    return corners;
}

// The bar fills 2.6 points a percent from x 636, so a mark's edge is where its kind's card starts to work.
TEST_F(RegularsPlay, EachThresholdMarkStandsOnItsPercent) {
    play("guest\nscene 10\nwait 0.5");
    EXPECT_EQ(cornersOf("regBarCheck1.png"), (std::vector<std::pair<float, float>>{{844, 316}, {844, 519}, {818, 717}}));
}

TEST_F(RegularsPlay, ASlotOfAnUnknownCardStillShowsItIsTaken) {
    play("guest GDATA_ITEMCARD_COUNT=3 GDATA_ITEMCARD_CHKIND_1=2 GDATA_ITEMCARD_RATINGKIND_1=3");
    auto& slots = DataCommon::getInstance()->m_infoVisitorN->m_stuRegular;
    slots[0] = {9, 1, 0};
    slots[2] = {4, 0, 0};
    play("scene 6\nwait 2\ntap 1640 50\nexpect frame regInfoBg.png");
    EXPECT_EQ(cornersOf("regInfoText1.png").size(), 3);
    EXPECT_EQ(cornersOf("f_regInfoChar2_3.png"), (std::vector<std::pair<float, float>>{{744, 252}}));
    std::vector<std::string> texts;
    for (const playtest::Shown& shown : playtest::lookAtScreen().labels)
        if (dynamic_cast<const RegularsList*>(shown.node->parent()))
            texts.push_back(shown.name);
    EXPECT_EQ(texts.size(), 3) << "the title, and the known card's name and ability";
}

} // namespace
