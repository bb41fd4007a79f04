#include "services/sound_table.h"

#include <gtest/gtest.h>

// A row that is one name short or long shifts every number after it, so the ends of the runs are what to check.
TEST(SoundTable, RunsEndWhereTheyShould) {
    for (const auto& [number, stem] : {std::pair{111, "mainEffWork3"},
                                       {131, "mainBtn1"},
                                       {143, "comEff/comBtnItemScroll"},
                                       {165, "bus/busBufChar7_1"},
                                       {190, "bus/busSaleWait2"},
                                       {220, "bus/busCrackOpen"},
                                       {240, "bus/busEndRank"},
                                       {1326, "catSound/catFoodFail3"},
                                       {1338, "catSound/catFoodFull"},
                                       {1392, "busChar/busCharFail8_1"},
                                       {1409, "busChar/busCharFail6_0"},
                                       {1499, "busChar/busCharFail7_4"}})
        EXPECT_EQ(effectPath(number), std::string("res/sound/") + stem + ".mp3");
    for (const int number :
         {-1, 90, 112, 145, 166, 174, 182, 221, 245, 250, 1308, 1327, 1414, 1422, 1431, 1440, 1455, 1477, 1490, 1500})
        EXPECT_EQ(effectPath(number), "") << number;
    EXPECT_EQ(musicTrack(40).path, "res/sound/mainBgm/mainEBgm4.mp3");
    EXPECT_EQ(musicTrack(51).path, "res/sound/bgmAll/mmBgmE11.mp3");
    EXPECT_EQ(musicTrack(52).path, "");
}
