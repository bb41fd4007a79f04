/*
 * Holds the end stories of the missions as data: each story has a function that builds its scenes,
 * and endStory picks the function by mission. A scene has up to three shots, in S1, S2 and S3,
 * whose sequences are timed against a common start, so a leading delay brings a picture in later.
 * Changing one duration therefore means adding up the other shots of that scene again. Where
 * pacedBy is set, it names the shot with the longest sequence; in the other scenes with several
 * shots, S1 is the longest or ties.
 */
#include "missions/story/story.h"

#include <array>

namespace missions {
namespace {

// clang-format off
Story openForBusiness() {
    // The opening scene has no subtitle, so the subtitle numbers run one behind the pictures:
    // StoryME1_2.png goes with F_MM_STORYE1_1. The four scenes take 4.2, 4.2, 4.6 and 4.4.
    return {
        {.shots = {{S1, "StoryME1_1.png", {960, 526}, sequence(fadeIn(0.6), delay(3), fadeOut(0.6))}}},
        {.subtitle = "F_MM_STORYE1_1",
         .shots = {{S1, "StoryME1_2.png", {960, 540}, sequence(fadeIn(0.6), delay(3), fadeOut(0.6))}}},
        {.subtitle = "F_MM_STORYE1_2",
         .shots = {{S1, "StoryME1_3.png", {960, 540}, sequence(fadeIn(0.4), moveTo(0.6, {556, 540}), delay(3), fadeOut(0.6))}}},
        {.subtitle = "F_MM_STORYE1_3",
         .shots = {{S1, "StoryME1_4.png", {1401, 540},
                    sequence(fadeIn(0.4), scaleTo(0.2, 1.1), scaleTo(0.2, 1), delay(3), fadeOut(0.6))}}},
    };
}

// The first picture pulses twice and has no fadeIn, so it has to start Opaque to be seen. Its
// sequence adds up to 2.6: 0.2 of waiting, four scalings of 0.2, a pause of 1 and a fade of 0.6.
// The later scenes take 4 each.
Story somethingWarm() {
    return {
        {.shots = {{S1, "StoryME2_1.png", {960, 571},
                    sequence(delay(0.2), scaleTo(0.2, 1.1), scaleTo(0.2, 1), scaleTo(0.2, 1.1), scaleTo(0.2, 1), delay(1),
                             fadeOut(0.6)), {.opacity = Opaque}}}},
        {.subtitle = "F_MM_STORYE2_1",
         .shots = {{S1, "StoryME2_2.png", {960, 540}, sequence(fadeIn(0.4), delay(3), fadeOut(0.6))}}},
        {.subtitle = "F_MM_STORYE2_2", .align = Align::Left,
         .shots = {{S1, "StoryME2_3.png", {1017, 540}, sequence(fadeIn(0.4), delay(3), fadeOut(0.6))}}},
        {.subtitle = "F_MM_STORYE2_3", .align = Align::Left,
         .shots = {{S1, "StoryME2_4.png", {1140, 528}, sequence(fadeIn(0.4), delay(3), fadeOut(0.6))}}},
    };
}

// In the second scene S2 and S3 share a start, a path and a speed, so that S3 can flash over S2
// while both move. S3 begins invisible, so its fadeOut(0.1) only waits out the fadeIn of S2. It
// then fades in from 0.6, is full at 0.7 and is gone at 0.9, just as the move ends. Changing the
// path or timing of one means changing the other.
Story theSchoolTrip() {
    // S2 has no fadeOut in the second scene and the third has no shot for it, hence
    // clearsCompanions there. In the last scene the pictures start at 0, 1 and 2, and S3 adds a
    // wait of 4 after its pulse, so its sequence of 7 outlasts the 1 and 2 of the others.
    return {
        {.shots = {{S1, "StoryME3_1.png", {961, 565},
                    sequence(fadeIn(0.1), moveTo(0.8, {540, 565}), delay(2)), {.opacity = Opaque}}}},
        {.subtitle = "F_MM_STORYE3_1",
         .shots = {{S1, "StoryME3_2.png", {916, 540}, sequence(fadeIn(0.1), moveTo(0.8, {1365, 540}), delay(2))},
                   {S2, "StoryME3_e1.png", {508, 371},
                    sequence(fadeIn(0.1), moveTo(0.8, {960, 371}), delay(2)), {.opacity = Opaque}},
                   {S3, "StoryME3_e2.png", {508, 371},
                    sequence(fadeOut(0.1), together(moveTo(0.8, {960, 371}), sequence(delay(0.5), fadeIn(0.1), delay(0.1),
                             fadeOut(0.1)))), {.opacity = 0}}}},
        {.clearsCompanions = true,
         .shots = {{S1, "StoryME3_3.png", {960, 553}, sequence(fadeIn(0.1), moveTo(0.6, {662, 553}), delay(3), fadeOut(0.4))}}},
        {.subtitle = "F_MM_STORYE3_2",
         .shots = {{S1, "StoryME3_4.png", {1172, 540}, sequence(fadeIn(0.4), delay(4), fadeOut(0.1))}}},
        {.subtitle = "F_MM_STORYE3_3", .pacedBy = S3,
         .shots = {{S1, "StoryME3_e3.png", {434, 275}, sequence(fadeIn(0.4), scaleTo(0.3, 1.1), scaleTo(0.3, 1))},
                   {S2, "StoryME3_e5.png", {1433, 279},
                    sequence(delay(1), fadeIn(0.4), scaleTo(0.3, 1.1), scaleTo(0.3, 1)), {.opacity = 0}},
                   {S3, "StoryME3_e7.png", {1077, 846},
                    sequence(delay(2), fadeIn(0.4), scaleTo(0.3, 1.1), scaleTo(0.3, 1), delay(4)), {.opacity = 0}}}},
    };
}

// The second picture ends its move at {1076, 540}, where the third one stands, so the two
// positions belong together. In the last scene each picture is complete before the next begins: S1
// at 0.9, S2 from 1.2 to 2.2, S3 from 2.4 to 3.4. None of them fades out, and the final delay of 5
// in S3 leaves time to look at all three.
Story aLightInTheAlley() {
    return {
        {.shots = {{S1, "StoryME4_1.png", {690, 540}, sequence(fadeIn(1), delay(2), fadeOut(1))}}},
        {.subtitle = "F_MM_STORYE4_1",
         .shots = {{S1, "StoryME4_2.png", {960, 540}, sequence(fadeIn(0.4), moveTo(2.8, {1076, 540}), fadeOut(1))}}},
        {.subtitle = "F_MM_STORYE4_2",
         .shots = {{S1, "StoryME4_3.png", {1076, 540}, sequence(fadeIn(0.6), delay(3.4), fadeOut(1))}}},
        {.subtitle = "F_MM_STORYE4_3", .pacedBy = S3,
         .shots = {{S1, "StoryME4_4.png", {1360, 617}, fadeIn(0.9)},
                   {S2, "StoryME4_5.png", {324, 569}, sequence(delay(1.2), fadeIn(1)), {.opacity = 0}},
                   {S3, "StoryME4_6.png", {633, 284}, sequence(delay(2.4), fadeIn(1), delay(5)), {.opacity = 0}}}},
    };
}

// The short delay(0.2) after some fades keeps the screen empty for a moment before the next scene.
// In the fourth scene the fade and the move run together, so that step lasts 3.2, the longer of
// the two, and the scene 4. The last scene collects three pictures without fading them out, and S3
// sets its length with 1 + 0.8 + 3 = 4.8.
Story grandmothersKnee() {
    return {
        {.subtitle = "F_MM_STORYE5_1",
         .shots = {{S1, "StoryME5_1.png", {838, 545}, sequence(fadeIn(0.8), delay(3), fadeOut(1), delay(0.2))}}},
        {.subtitle = "F_MM_STORYE5_2",
         .shots = {{S1, "StoryME5_2.png", {1142, 540}, sequence(fadeIn(0.7), delay(3), fadeOut(1), delay(0.2))}}},
        {.subtitle = "F_MM_STORYE5_3",
         .shots = {{S1, "StoryME5_3.png", {630, 540}, sequence(fadeIn(0.1), delay(0.4), scaleTo(3, 0.9), fadeOut(1))}}},
        {.subtitle = "F_MM_STORYE5_4",
         .shots = {{S1, "StoryME5_4.png", {699, 540},
                    sequence(together(fadeIn(0.6), moveTo(3.2, {960, 540})), fadeOut(0.6), delay(0.2))}}},
        {.subtitle = "F_MM_STORYE5_5", .pacedBy = S3,
         .shots = {{S1, "StoryME5_5.png", {965, 540}, fadeIn(0.6)},
                   {S2, "StoryME5_6.png", {649, 195}, sequence(delay(0.2), fadeIn(0.6)), {.opacity = 0}},
                   {S3, "StoryME5_7.png", {506, 359}, sequence(delay(1), fadeIn(0.8), delay(3)), {.opacity = 0}}}},
    };
}

// Scene four uses pictures 4 and 5, so from there the numbers part: F_MM_STORYE6_5 goes with
// StoryME6_6.png. In that scene S1 is gone at 4.0, while S2 fades out by 4.2 and waits until 4.6.
// Pacing by S2 covers both, where S1 alone would fall short of the end of S2.
Story theMonsoon() {
    return {
        {.subtitle = "F_MM_STORYE6_1",
         .shots = {{S1, "StoryME6_1.png", {667, 540}, sequence(fadeIn(0.7), delay(3), fadeOut(1))}}},
        {.subtitle = "F_MM_STORYE6_2",
         .shots = {{S1, "StoryME6_2.png", {1255, 540}, sequence(fadeIn(0.7), delay(3), fadeOut(1))}}},
        {.subtitle = "F_MM_STORYE6_3",
         .shots = {{S1, "StoryME6_3.png", {633, 540},
                    sequence(fadeIn(0.1), moveTo(0.8, {960, 540}), delay(1), scaleTo(0.2, 1.1), delay(0.5), scaleTo(0.2, 1),
                             delay(1), fadeOut(1))}}},
        {.subtitle = "F_MM_STORYE6_4", .pacedBy = S2,
         .shots = {{S1, "StoryME6_4.png", {736, 444}, sequence(fadeIn(1.2), delay(2.7), fadeOut(0.1))},
                   {S2, "StoryME6_5.png", {1383, 699},
                    sequence(delay(1.5), fadeIn(0.4), scaleTo(0.4, 1.1), scaleTo(0.4, 1), delay(1.4), fadeOut(0.1), delay(0.4)),
                    {.opacity = 0}}}},
        {.subtitle = "F_MM_STORYE6_5",
         .shots = {{S1, "StoryME6_6.png", {960, 596}, sequence(fadeIn(1.2), delay(3.8))}}},
    };
}

// The pictures are not numbered in playing order: 6 to 8 belong to the third scene, before 4 and
// 5. There S2 is fully in at 3.6, ahead of the fade of S1 at 4.0, so the animation takes over
// without a gap. With three frames of 0.2, S2 fades from 4.2 to 4.4 and ends at 5.4, a little
// after the 5.2 of S1.
Story theStray() {
    return {
        {.subtitle = "F_MM_STORYE7_1",
         .shots = {{S1, "StoryME7_1.png", {963, 540}, sequence(fadeIn(1), delay(3), fadeOut(1))}}},
        {.subtitle = "F_MM_STORYE7_2",
         .shots = {{S1, "StoryME7_2.png", {960, 546}, sequence(fadeIn(0.6), moveTo(0.6, {1032, 546}), delay(3.5), fadeOut(1))}}},
        {.subtitle = "F_MM_STORYE7_3", .pacedBy = S2,
         .shots = {{S1, "StoryME7_3.png", {1132, 540},
                    sequence(fadeIn(0.4), moveTo(0.6, {957, 540}), delay(3), fadeOut(0.2), delay(1))},
                   {S2, "StoryME7_6.png", {960, 540},
                    sequence(delay(3.5), fadeIn(0.1), animate(numbered("StoryME7_{}.png", 6, 8), 0.2), fadeOut(0.2), delay(1)),
                    {.opacity = 0}}}},
        {.subtitle = "F_MM_STORYE7_4",
         .shots = {{S1, "StoryME7_4.png", {1284, 540}, sequence(fadeIn(1), delay(2.5), fadeOut(1))}}},
        {.subtitle = "F_MM_STORYE7_5",
         .shots = {{S1, "StoryME7_5.png", {793, 540}, sequence(fadeIn(1), delay(5), fadeOut(1.4))}}},
    };
}

// The third scene has no subtitle, so F_MM_STORYE8_3 belongs to the fourth. There the shots follow
// one another: S2 enters at 1.4, when the move of S1 ends, and is gone at 2.9, and S3 enters at 3.
// S3 runs to 7 and sets the pace.
Story businessIsHard() {
    return {
        {.subtitle = "F_MM_STORYE8_1",
         .shots = {{S1, "StoryME8_1.png", {679, 540}, sequence(fadeIn(0.2), delay(2), fadeOut(0.6))}}},
        {.subtitle = "F_MM_STORYE8_2",
         .shots = {{S1, "StoryME8_2.png", {1764, 540},
                    sequence(fadeIn(0.2), moveTo(1.4, {960, 540}), scaleTo(0.8, 1.2), fadeOut(0.6))}}},
        {.shots = {{S1, "StoryME8_3.png", {1426, 547}, sequence(fadeIn(1), delay(3), fadeOut(0.4))}}},
        {.subtitle = "F_MM_STORYE8_3", .pacedBy = S3,
         .shots = {{S1, "StoryME8_4.png", {604, 540}, sequence(fadeIn(0.4), moveTo(1, {604, 401}))},
                   {S2, "StoryME8_5.png", {300, 587},
                    sequence(delay(1.4), fadeIn(0.1), delay(0.5), moveTo(0.7, {396, 607}), fadeOut(0.2)), {.opacity = 0}},
                   {S3, "StoryME8_6.png", {1091, 761}, sequence(delay(3), fadeIn(1), delay(3)), {.opacity = 0}}}},
    };
}

// In the last two scenes S2 enters at the moment the move of S1 ends, and both shots finish
// together. In the second scene each adds up to 6.5, with both fades starting at 5.5; in the third
// each adds up to 7.5. A change to one shot needs the same change in its partner.
Story sweetClouds() {
    return {
        {.subtitle = "F_MM_STORYE9_1",
         .shots = {{S1, "StoryME9_1.png", {1094, 540},
                    sequence(fadeIn(0.6), delay(0.5), scaleTo(0.2, 1.1), scaleTo(0.2, 1), delay(2.3), fadeOut(1))}}},
        {.subtitle = "F_MM_STORYE9_2",
         .shots = {{S1, "StoryME9_2.png", {1404, 799},
                    sequence(together(fadeIn(0.7), moveTo(2, {1404, 625})), delay(3.5), fadeOut(1))},
                   {S2, "StoryME9_4.png", {821, 448}, sequence(delay(2), fadeIn(0.5), delay(3), fadeOut(1)), {.opacity = 0}}}},
        {.subtitle = "F_MM_STORYE9_3",
         .shots = {{S1, "StoryME9_3.png", {517, 356},
                    sequence(together(fadeIn(0.5), moveTo(1.5, {517, 540})), delay(5), fadeOut(1))},
                   {S2, "StoryME9_5.png", {1150, 675},
                    sequence(delay(1.5), fadeIn(0.5), delay(4.5), fadeOut(1)), {.opacity = 0}}}},
    };
}

// In the last scene S2 waits 1.6, which is the fadeIn of S1 (0.8) plus its four frames of 0.2, so
// it appears once the animation is done. S2 ends at 4.9 and S3 at 5.8, both inside the 5.9 of S1.
// Adding frames to the animation would shift the point that S2 waits for.
Story aHomeOfOurOwn() {
    return {
        {.shots = {{S1, "StoryME10_1.png", {960, 540}, sequence(fadeIn(0.8), delay(2), fadeOut(1)), {.opacity = 0}}}},
        {.subtitle = "F_MM_STORYE10_1",
         .shots = {{S1, "StoryME10_2.png", {666, 540},
                    sequence(together(fadeIn(1), moveTo(2, {960, 540})), delay(2), fadeOut(1))}}},
        {.subtitle = "F_MM_STORYE10_2",
         .shots = {{S1, "StoryME10_3.png", {1260, 586},
                    sequence(together(fadeIn(1), moveTo(1.5, {1260, 473})), delay(3), fadeOut(1))}}},
        {.subtitle = "F_MM_STORYE10_3",
         .shots = {{S1, "StoryME10_4.png", {964, 540},
                    sequence(fadeIn(0.8), animate(numbered("StoryME10_{}.png", 4, 7), 0.2), delay(3.5), fadeOut(0.8))},
                   {S2, "StoryME10_8.png", {497, 758},
                    sequence(delay(1.6), fadeIn(0.3), scaleTo(0.2, 1.1), delay(0.1), scaleTo(0.2, 1), fadeOut(2.5)),
                    {.opacity = 0}},
                   {S3, "StoryME10_9.png", {1475, 776},
                    sequence(delay(2.5), fadeIn(0.3), scaleTo(0.2, 1.1), delay(0.1), scaleTo(0.2, 1), fadeOut(2.5)),
                    {.opacity = 0}}}},
    };
}

// The frame list of the first scene repeats 7 to hold it: 6 shows for 0.2 and 7 for 0.6, twice
// over, before a last short 6 and 7. Ten frames of 0.2 with the fades make 3.0, which stays within
// the 3.4 of S1. As that scene has no subtitle, the later subtitles run one behind their pictures.
Story herOwnShop() {
    return {
        {.shots = {{S1, "StoryME11_1.png", {571, 535}, sequence(fadeIn(0.6), delay(2.2), fadeOut(0.6))},
                   {S2, "StoryME11_6.png", {1126, 773},
                    sequence(fadeIn(0.4), animate(numbered("StoryME11_{}.png", {6, 7, 7, 7, 6, 7, 7, 7, 6, 7}), 0.2),
                             fadeOut(0.6)), {.opacity = 0}}}},
        {.subtitle = "F_MM_STORYE11_1",
         .shots = {{S1, "StoryME11_2.png", {1436, 540},
                    sequence(together(fadeIn(1), moveTo(2, {1358, 540})), delay(1.5), fadeOut(1))}}},
        {.subtitle = "F_MM_STORYE11_2",
         .shots = {{S1, "StoryME11_3.png", {453, 540}, sequence(fadeIn(0.6), delay(3.5), fadeOut(1))}}},
        {.subtitle = "F_MM_STORYE11_3",
         .shots = {{S1, "StoryME11_4.png", {960, 668},
                    sequence(together(fadeIn(1), moveTo(1.5, {960, 548})), delay(3.5), fadeOut(1))}}},
        {.subtitle = "F_MM_STORYE11_4",
         .shots = {{S1, "StoryME11_5.png", {960, 615}, sequence(fadeIn(1.6), delay(5), fadeOut(1))}}},
    };
}
// clang-format on

} // namespace

// The order of the array is the mission order, so an entry must not be moved: mission 3 gives
// aLightInTheAlley, whose pictures are named StoryME4. A mission outside 0 to 10 makes at() throw.
// The story is built anew at each call, so the caller gets its own copy.
Story endStory(int mission) {
    static constexpr std::array stories{openForBusiness,  somethingWarm, theSchoolTrip, aLightInTheAlley,
                                        grandmothersKnee, theMonsoon,    theStray,      businessIsHard,
                                        sweetClouds,      aHomeOfOurOwn, herOwnShop};
    return stories.at(mission)();
}

} // namespace missions
