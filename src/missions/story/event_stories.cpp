/*
 * Holds the three event stories in the same form as the end stories: a function builds the scenes
 * of each, and eventStory picks one by its group. Shots that share a scene are tied only by their
 * durations, so a delay in one often equals the time another needs to fade in or move. The
 * pictures continue the numbering of the end stories, from StoryME12 to StoryME14.
 */
#include "missions/story/story.h"

#include <array>

namespace missions {
namespace {

// clang-format off
Story momsDayOff() {
    // The second scene carries two subtitles; the second one is given with the number 3, close to
    // the entry of S3 at 2.9. That entry is also where S1 starts to fade, so the two pictures
    // cross. S3 ends last, at 7.7 against 3.3 and 2.6, and therefore sets the pace.
    return {
        {.subtitle = "F_MM_STORYEVENT1_1",
         .shots = {{S1, "StoryME12_1.png", {996, 546},
                    sequence(fadeIn(0.6), scaleTo(0.3, 1.1), scaleTo(0.3, 1), delay(3), fadeOut(1)), {.opacity = 0}}}},
        {.subtitle = "F_MM_STORYEVENT1_2", .later = {3, "F_MM_STORYEVENT1_3"}, .pacedBy = S3,
         .shots = {{S1, "StoryME12_2.png", {388, 684},
                    sequence(together(fadeIn(0.8), moveTo(1.5, {569, 684})), delay(1.4), fadeOut(0.4))},
                   {S2, "StoryME12_3.png", {919, 540},
                    sequence(delay(1.5), fadeIn(0.1), scaleTo(0.2, 1.1), scaleTo(0.2, 1), fadeOut(0.6)), {.opacity = 0}},
                   {S3, "StoryME12_4.png", {1562, 503},
                    sequence(delay(2.9), fadeIn(0.4), moveTo(1, {1305, 503}), delay(3), fadeOut(0.4)), {.opacity = 0}}}},
        {.shots = {{S1, "StoryME12_5.png", {964, 627},
                    sequence(together(fadeIn(0.8), moveTo(1, {964, 540})), delay(2.5), fadeOut(1))},
                   {S2, "StoryME12_6.png", {1304, 668}, sequence(delay(1), fadeIn(0.1), delay(2.5), fadeOut(1)), {.opacity = 0}}}},
        {.subtitle = "F_MM_STORYEVENT1_4",
         .shots = {{S1, "StoryME12_7.png", {960, 540}, sequence(fadeIn(0.1), delay(3), fadeOut(1))}}},
        {.subtitle = "F_MM_STORYEVENT1_5",
         .shots = {{S1, "StoryME12_8.png", {960, 540}, sequence(fadeIn(0.4), scaleTo(1, 1.3), delay(3.5), fadeOut(1))}}},
    };
}

// In the second scene S2 enters at 1.5, as the move of S1 ends, and both end at 4.7. The third
// picture slides in from the right, rests for 2 and leaves to the left while fading. The four
// short moves in the last scene swing between 604 and 627 and end at the starting height.
Story theFirstSnow() {
    return {
        {.subtitle = "F_MM_STORYEVENT2_1",
         .shots = {{S1, "StoryME13_1.png", {598, 552},
                    sequence(together(fadeIn(0.8), moveTo(1.5, {964, 552})), delay(2.4), fadeOut(0.4)), {.opacity = 0}}}},
        {.subtitle = "F_MM_STORYEVENT2_2",
         .shots = {{S1, "StoryME13_2.png", {960, 825},
                    sequence(together(fadeIn(0.8), moveTo(1.5, {960, 619})), delay(3), fadeOut(0.2))},
                   {S2, "StoryME13_4.png", {742, 847},
                    sequence(delay(1.5), fadeIn(0.4), delay(2.6), fadeOut(0.2)), {.opacity = 0}}}},
        {.subtitle = "F_MM_STORYEVENT2_3",
         .shots = {{S1, "StoryME13_5.png", {1791, 540},
                    sequence(together(fadeIn(0.8), moveTo(1.4, {960, 540})), delay(2), together(fadeOut(1.4),
                             moveTo(1.4, {387, 540})), delay(2))}}},
        {.subtitle = "F_MM_STORYEVENT2_4",
         .shots = {{S1, "StoryME13_6.png", {960, 604},
                    sequence(fadeIn(0.4), delay(1.5), moveTo(0.2, {960, 627}), moveTo(0.2, {960, 604}), moveTo(0.2, {960, 627}),
                             moveTo(0.2, {960, 604}), delay(3), fadeIn(1))}}},
    };
}

// The first picture ends at scale 1.2, and the second scene starts S1 at an explicit scale of 1.
// In the fourth scene both shots add up to 4.0 and begin to fade at 3.9, so a longer wait in one
// needs the same in the other.
Story aDayAtTheSea() {
    // The last picture makes five moves of 0.2 after its fadeIn, then pulses once and rests for 4;
    // with the fade out this comes to 7.
    return {
        {.subtitle = "F_MM_STORYEVENT3_1",
         .shots = {{S1, "StoryME14_1.png", {960, 540},
                    sequence(fadeIn(0.4), scaleTo(0.5, 1.2), scaleTo(0.2, 1.1), scaleTo(0.2, 1.2), delay(2.5), fadeOut(1)),
                    {.opacity = 0}}}},
        {.subtitle = "F_MM_STORYEVENT3_2",
         .shots = {{S1, "StoryME14_2.png", {960, 628},
                    sequence(together(fadeIn(0.6), moveTo(1, {960, 540})), delay(3), fadeOut(1)), {.scale = 1}}}},
        {.subtitle = "F_MM_STORYEVENT3_3",
         .shots = {{S1, "StoryME14_3.png", {1543, 525},
                    sequence(fadeIn(0.2), moveTo(1.6, {960, 540}), delay(3), fadeOut(0.1), delay(0.5))}}},
        {.subtitle = "F_MM_STORYEVENT3_4",
         .shots = {{S1, "StoryME14_4.png", {960, 540}, sequence(fadeIn(0.1), scaleTo(0.8, 0.8), delay(3), fadeOut(0.1))},
                   {S2, "StoryME14_5.png", {1255, 770},
                    sequence(delay(1.8), fadeIn(0.1), delay(2), fadeOut(0.1)), {.opacity = 0}}}},
        {.subtitle = "F_MM_STORYEVENT3_5",
         .shots = {{S1, "StoryME14_6.png", {866, 540},
                    sequence(fadeIn(0.6), moveTo(0.2, {960, 540}), moveTo(0.2, {777, 456}), moveTo(0.2, {869, 406}),
                             moveTo(0.2, {922, 434}), moveTo(0.2, {960, 478}), scaleTo(0.2, 1.1), scaleTo(0.2, 1), delay(4),
                             fadeOut(1))}}},
    };
}
// clang-format on

} // namespace

// Group 1 gives theFirstSnow. A group outside 0 to 2 makes at() throw, so a new event story needs
// its entry here, in group order.
Story eventStory(int group) {
    static constexpr std::array stories{momsDayOff, theFirstSnow, aDayAtTheSea};
    return stories.at(group)();
}

} // namespace missions
