#include "missions/story/story.h"

#include <array>

namespace missions {
namespace {

// clang-format off
Story openForBusiness() {
    return {
        {.subtitle = "F_MM_STORY1_1",
         .shots = {{S1, "StoryM1_1.png", {555, 526},
                    sequence(moveTo(0.2, {578, 540}), moveTo(0.2, {561, 540}), moveTo(0.2, {568, 540}), delay(2), fadeOut(0.8)),
                    {.opacity = Opaque}}}},
        {.shots = {{S1, "StoryM1_2.png", {960, 520},
                    sequence(fadeIn(0.2), scaleTo(0.2, 1.2), scaleTo(0.2, 1.1), scaleTo(0.2, 1), delay(3), fadeOut(0.4))}}},
        {.subtitle = "F_MM_STORY1_2",
         .shots = {{S1, "StoryM1_3.png", {1479, 527}, sequence(fadeIn(0.2), delay(3), fadeOut(0.8))}}},
        {.subtitle = "F_MM_STORY1_3",
         .shots = {{S1, "StoryM1_4.png", {582, 584},
                    sequence(fadeIn(0.2), moveTo(0.2, {582, 560}), moveTo(0.2, {582, 540}), delay(3), fadeOut(0.8))}}},
        {.subtitle = "F_MM_STORY1_4",
         .shots = {{S1, "StoryM1_5.png", {915, 605}, sequence(delay(3), fadeOut(0.8)), {.opacity = Opaque}}}},
        {.subtitle = "F_MM_STORY1_5",
         .shots = {{S1, "StoryM1_6.png", {885, 493}, sequence(fadeIn(0.2), delay(3), fadeOut(0.8))}}},
    };
}

Story somethingWarm() {
    return {
        {.subtitle = "F_MM_STORY2_1",
         .shots = {{S1, "StoryM2_1.png", {911, 586}, sequence(fadeIn(0.4), delay(3), fadeOut(0.6))}}},
        {.subtitle = "F_MM_STORY2_2",
         .shots = {{S1, "StoryM2_2.png", {960, 542}, sequence(fadeIn(0.4), delay(3), fadeOut(0.6))}}},
        {.subtitle = "F_MM_STORY2_3",
         .shots = {{S1, "StoryM2_3.png", {931, 568}, sequence(fadeIn(0.4), delay(3), fadeOut(0.6))}}},
        {.subtitle = "F_MM_STORY2_4",
         .shots = {{S1, "StoryM2_4.png", {1082, 540}, sequence(fadeIn(0.4), delay(3), fadeOut(0.6))}}},
    };
}

Story theSchoolTrip() {
    return {
        {.shots = {{S1, "StoryM3_1.png", {960, 540}, sequence(delay(3), fadeOut(1)), {.opacity = Opaque}}}},
        {.subtitle = "F_MM_STORY3_1",
         .shots = {{S1, "StoryM3_2.png", {897, 540},
                    sequence(moveTo(1.3, {474, 540}), delay(4.1), fadeOut(1.1)), {.opacity = Opaque}},
                   {S2, "StoryM3_3.png", {1348, 520},
                    sequence(delay(1.3), fadeIn(0.4), delay(3.7), fadeOut(1.1)), {.opacity = 0}}}},
        {.subtitle = "F_MM_STORY3_2", .clearsCompanions = true,
         .shots = {{S1, "StoryM3_4.png", {879, 713}, sequence(fadeIn(0.1), moveTo(0.4, {879, 540}), delay(2), fadeOut(1))}}},
        {.subtitle = "F_MM_STORY3_3",
         .shots = {{S1, "StoryM3_5.png", {815, 540}, sequence(fadeIn(0.2), delay(4), fadeOut(1))}}},
        {.subtitle = "F_MM_STORY3_4",
         .shots = {{S1, "StoryM3_6.png", {492, 692}, sequence(fadeIn(0.1), scaleTo(0.3, 1.2), delay(4), fadeOut(1))},
                   {S2, "StoryM3_7.png", {1500, 543},
                    sequence(delay(1.3), fadeIn(0.1), scaleTo(0.2, 0.9), scaleTo(0.2, 1), delay(2.6), fadeOut(1)),
                    {.opacity = 0}}}},
    };
}

Story aLightInTheAlley() {
    return {
        {.shots = {{S1, "StoryM4_1.png", {960, 540}, sequence(fadeIn(0.1), delay(2), fadeOut(1)), {.opacity = Opaque}}}},
        {.subtitle = "F_MM_STORY4_1",
         .shots = {{S1, "StoryM4_2.png", {579, 581}, sequence(fadeIn(0.2), moveTo(1.6, {579, 702}), delay(3), fadeOut(1))}}},
        {.subtitle = "F_MM_STORY4_2", .align = Align::Left,
         .shots = {{S1, "StoryM4_3.png", {1410, 521}, sequence(fadeIn(0.4), delay(4), fadeOut(1))}}},
        {.pacedBy = S2,
         .shots = {{S1, "StoryM4_5.png", {933, 540},
                    sequence(fadeIn(0.1), delay(1), moveTo(1.4, {815, 540}), fadeOut(1)), {.opacity = Opaque}},
                   {S2, "StoryM4_4.png", {1316, 560},
                    sequence(delay(1), fadeIn(0.1), moveTo(1.4, {1200, 560}), moveTo(0.8, {1100, 560}), delay(2), fadeOut(1)),
                    {.opacity = 0}}}},
        {.subtitle = "F_MM_STORY4_3", .later = {4.5, "F_MM_STORY4_4"}, .pacedBy = S3,
         .shots = {{S1, "StoryM4_6.png", {485, 416}, sequence(fadeIn(0.1), moveTo(2.4, {545, 416}), delay(2), fadeOut(1))},
                   {S2, "StoryM4_7.png", {1416, 641}, sequence(delay(4.4), fadeIn(0.4), moveTo(1.2, {1355, 641}), delay(2))},
                   {S3, "StoryM4_8.png", {1533, 249}, sequence(delay(8), fadeIn(1), delay(4)), {.opacity = 0}}}},
    };
}

Story grandmothersKnee() {
    return {
        {.subtitle = "F_MM_STORY5_1",
         .shots = {{S1, "StoryM5_1.png", {960, 485}, sequence(fadeIn(0.8), delay(2), fadeOut(1), delay(0.2))}}},
        {.subtitle = "F_MM_STORY5_2", .pacedBy = S2,
         .shots = {{S1, "StoryM5_2.png", {960, 540}, sequence(fadeIn(0.8), delay(1))},
                   {S2, "StoryM5_6.png", {513, 762},
                    sequence(delay(1), fadeIn(0.1), animate(numbered("StoryM5_{}.png", 6, 8), 0.1), delay(2.3), fadeOut(0.6),
                             delay(0.2)), {.opacity = 0}}}},
        {.subtitle = "F_MM_STORY5_3", .pacedBy = S2,
         .shots = {{S1, "StoryM5_3.png", {513, 564}, sequence(fadeIn(0.1), scaleTo(2.2, 0.8), fadeOut(0.6))},
                   {S2, "StoryM5_4.png", {1418, 540},
                    sequence(delay(2.3), fadeIn(0.4), delay(0.6), moveTo(2.4, {1076, 540}), fadeOut(1)), {.opacity = 0}}}},
        {.subtitle = "F_MM_STORY5_4",
         .shots = {{S1, "StoryM5_5.png", {960, 540}, sequence(fadeIn(0.1), delay(5), fadeOut(1))}}},
    };
}

Story theMonsoon() {
    return {
        {.subtitle = "F_MM_STORY6_1", .pacedBy = S2,
         .shots = {{S1, "StoryM6_1.png", {1075, 540}, sequence(fadeIn(0.6), delay(3.4), fadeOut(1), delay(0.2))},
                   {S2, "StoryM6_6.png", {932, 128},
                    sequence(fadeIn(0.6), delay(0.3), scaleTo(0.1, 0.9), delay(0.7), scaleTo(0.1, 1), delay(2), fadeOut(1),
                             delay(0.2)), {.opacity = 0}}}},
        {.subtitle = "F_MM_STORY6_2", .pacedBy = S2,
         .shots = {{S1, "StoryM6_2.png", {1381, 647}, sequence(fadeIn(0.1), delay(3.1), fadeOut(1), delay(0.2))},
                   {S2, "StoryM6_7.png", {907, 203},
                    sequence(delay(0.5), fadeIn(0.7), delay(2), fadeOut(1), delay(0.2)), {.opacity = 0}}}},
        {.subtitle = "F_MM_STORY6_3", .pacedBy = S2,
         .shots = {{S1, "StoryM6_3.png", {1456, 555}, sequence(fadeIn(0.1), delay(4.1), fadeOut(1), delay(0.2))},
                   {S2, "StoryM6_8.png", {948, 374},
                    sequence(delay(0.5), fadeIn(0.7), delay(3), fadeOut(1), delay(0.2)), {.opacity = 0}}}},
        {.shots = {{S1, "StoryM6_4.png", {553, 540}, sequence(fadeIn(0.1), delay(3), fadeOut(1))}}},
        {.subtitle = "F_MM_STORY6_4", .pacedBy = S2,
         .shots = {{S1, "StoryM6_5.png", {1413, 554}, fadeIn(0.6)},
                   {S2, "StoryM6_9.png", {834, 330}, sequence(delay(1), fadeIn(0.7), delay(4.5)), {.opacity = 0}}}},
    };
}

Story theStray() {
    return {
        {.shots = {{S1, "StoryM7_1.png", {523, 645}, sequence(fadeIn(1.2), delay(5.4), fadeOut(1))},
                   {S2, "StoryM7_2.png", {1455, 426}, sequence(delay(3), fadeIn(0.6), delay(3), fadeOut(1)), {.opacity = 0}}}},
        {.subtitle = "F_MM_STORY7_1",
         .shots = {{S1, "StoryM7_3.png", {960, 540}, sequence(fadeIn(1), delay(3.5), fadeOut(1))}}},
        {.subtitle = "F_MM_STORY7_2",
         .shots = {{S1, "StoryM7_4.png", {808, 540},
                    sequence(fadeIn(0.6), moveTo(0.4, {786, 540}), moveTo(0.4, {808, 540}), moveTo(0.4, {786, 540}), delay(2),
                             fadeOut(1))}}},
        {.subtitle = "F_MM_STORY7_3",
         .shots = {{S1, "StoryM7_5.png", {960, 540},
                    sequence(fadeIn(0.8), animate(numbered("StoryM7_{}.png", {5, 6, 7, 8, 8, 8, 8, 8, 8, 8}), 0.2), fadeOut(1))}}},
        {.subtitle = "F_MM_STORY7_4",
         .shots = {{S1, "StoryM7_9.png", {960, 540},
                    sequence(fadeIn(0.2), animate(numbered("StoryM7_{}.png", 9, 14), 0.2), fadeOut(0.5), delay(1))}}},
        {.subtitle = "F_MM_STORY7_5",
         .shots = {{S1, "StoryM7_15.png", {1165, 540}, sequence(fadeIn(0.6), delay(5), fadeOut(1.4))}}},
    };
}

Story businessIsHard() {
    return {
        {.shots = {{S1, "StoryM8_1.png", {960, 540}, sequence(fadeIn(0.2), delay(3), fadeOut(1))},
                   {S2, "StoryM8_9.png", {471, 518},
                    sequence(fadeIn(0.1), animate(numbered("StoryM8_{}.png", {9, 10, 9, 10, 9, 10}), 0.5), fadeOut(1)),
                    {.opacity = 0}},
                   {S3, "StoryM8_7.png", {1037, 328},
                    sequence(fadeIn(0.1),
                             animate({"NoImg.png", "StoryM8_7.png", "NoImg.png", "StoryM8_8.png", "NoImg.png", "StoryM8_7.png"}, 0.5),
                             fadeOut(1)), {.opacity = 0}},
                   {S4, "StoryM8_5.png", {1436, 637},
                    sequence(fadeIn(0.1), animate(numbered("StoryM8_{}.png", {5, 6, 5, 6, 5, 6}), 0.5), fadeOut(1)),
                    {.opacity = 0}}}},
        {.subtitle = "F_MM_STORY8_1",
         .shots = {{S1, "StoryM8_2.png", {1181, 653},
                    sequence(together(fadeIn(1.2), moveTo(1.2, {1181, 540})), delay(3.5), fadeOut(1))}}},
        {.subtitle = "F_MM_STORY8_2",
         .shots = {{S1, "StoryM8_3.png", {628, 540}, sequence(fadeIn(0.1), delay(3.5), fadeOut(1))}}},
        {.subtitle = "F_MM_STORY8_3",
         .shots = {{S1, "StoryM8_4.png", {1451, 540},
                    sequence(fadeIn(0.1), moveTo(1.1, {1159, 540}), delay(2), moveTo(1.1, {861, 540}), fadeOut(1))},
                   {S3, "StoryM8_11.png", {465, 436},
                    sequence(delay(1.2), fadeIn(0.1), scaleTo(0.6, 1.2), delay(1), fadeOut(0.2)), {.opacity = 0}}}},
    };
}

Story sweetClouds() {
    return {
        {.subtitle = "F_MM_STORY9_1",
         .shots = {{S1, "StoryM9_1.png", {960, 600}, sequence(fadeIn(0.6), moveTo(2.2, {960, 545}), delay(2), fadeOut(1))}}},
        {.subtitle = "F_MM_STORY9_2",
         .shots = {{S1, "StoryM9_2.png", {1498, 540}, sequence(fadeIn(0.6), moveTo(1.5, {1040, 540}), delay(3.5), fadeOut(1))}}},
        {.subtitle = "F_MM_STORY9_3",
         .shots = {{S1, "StoryM9_3.png", {557, 574}, sequence(fadeIn(0.6), moveTo(1.6, {896, 574}), delay(4.5), fadeOut(1.4))}}},
    };
}

Story aHomeOfOurOwn() {
    return {
        {.subtitle = "F_MM_STORY10_1",
         .shots = {{S1, "StoryM10_1.png", {826, 526}, sequence(fadeIn(0.6), delay(4), fadeOut(1)), {.opacity = 0}}}},
        {.subtitle = "F_MM_STORY10_2",
         .shots = {{S1, "StoryM10_2.png", {960, 540},
                    sequence(fadeIn(0.6), scaleTo(1, 0.9), scaleTo(0.2, 1), scaleTo(1, 0.9), delay(1.5), fadeOut(1))}}},
        {.subtitle = "F_MM_STORY10_3",
         .shots = {{S1, "StoryM10_3.png", {647, 678}, sequence(fadeIn(0.4), moveTo(1.5, {647, 540}), delay(2.4), fadeOut(0.9))},
                   {S2, "StoryM10_5.png", {1337, 272}, sequence(delay(2), fadeIn(0.2), delay(2), fadeOut(0.7)), {.opacity = 0}}}},
        {.subtitle = "F_MM_STORY10_4",
         .shots = {{S1, "StoryM10_4.png", {1307, 540}, sequence(fadeIn(0.8), delay(4), fadeOut(1))}}},
    };
}

Story herOwnShop() {
    return {
        {.shots = {{S1, "StoryM11_1.png", {574, 564},
                    sequence(fadeIn(0.6), animate(numbered("StoryM11_{}.png", 1, 4), 0.2), delay(4)), {.opacity = 0}},
                   {S2, "StoryM11_5.png", {263, 711},
                    sequence(delay(2), fadeIn(0.2), animate(numbered("StoryM11_{}.png", 5, 7), 0.2), fadeOut(0.1)),
                    {.opacity = 0}},
                   {S3, "StoryM11_8.png", {763, 874},
                    sequence(delay(2.5), fadeIn(0.2), animate(numbered("StoryM11_{}.png", 8, 10), 0.2), fadeOut(0.1)),
                    {.opacity = 0}}}},
        {.pacedBy = S2,
         .shots = {{S1, "StoryM11_4.png", {518, 563},
                    sequence(fadeIn(0.3), delay(1), together(moveTo(1.5, {51, 563}), fadeOut(1.5)))},
                   {S2, "StoryM11_11.png", {1427, 563}, sequence(fadeIn(1.3), moveTo(1.5, {960, 563}), delay(3), fadeOut(1))}}},
        {.subtitle = "F_MM_STORY11_1",
         .shots = {{S1, "StoryM11_12.png", {1069, 540},
                    sequence(together(fadeIn(0.7), moveTo(1.5, {1623, 1036})), delay(2.5), fadeOut(1)), {.anchor = TopRight}}}},
        {.subtitle = "F_MM_STORY11_2",
         .shots = {{S1, "StoryM11_13.png", {833, 683},
                    sequence(together(fadeIn(1), moveTo(1.5, {833, 527})), delay(3.5), fadeOut(1)), {.anchor = Centre}}}},
    };
}
// clang-format on

} // namespace

Story startStory(int mission) {
    static constexpr std::array stories{openForBusiness,  somethingWarm, theSchoolTrip, aLightInTheAlley,
                                        grandmothersKnee, theMonsoon,    theStray,      businessIsHard,
                                        sweetClouds,      aHomeOfOurOwn, herOwnShop};
    return stories.at(mission)();
}

} // namespace missions
