/*
 * Builds the animations of the mother at work, with the station and tray pictures that accompany
 * them, as lists of frames played at a beat set by her Pace. The mother's list and its companion
 * are separate actions on the same beat, so changing the frame count of one shifts it against the
 * other. Nothing is stored between calls.
 */
#include "business/mother/animations.h"

#include "business/held_frames.h"

#include <fmt/format.h>

namespace business {
namespace {

constexpr int FullestTrayPicture = 5;

double cookingBeat(Pace pace) {
    // The second skill outweighs the grade here: with both, the beat is 0.03.
    return pace.speedy ? 0.03 : pace.infinity ? 0.05 : 0.07;
}

double puttingBeat(int food, Pace pace) {
    const double beat = pace.speedy ? 0.02 : food == FOOD_TTEOKBOKKI ? 0.04 : 0.045;
    // Here the two add up: speedy at the highest grade gives 0.02 - 0.005 = 0.015.
    return pace.infinity ? beat - 0.005 : beat;
}

double reachSeconds(int food, Pace pace) {
    const double seconds = stationOf(food) == Fryer ? 0.3 : 0.4;
    return pace.infinity ? seconds - 0.05 : seconds;
}

FrameNames afterStanding(int beats, FrameNames frames) {
    frames.insert(frames.begin(), beats, "mom_nor.png");
    return frames;
}

FrameNames motherFrames(int station) {
    switch (station) {
    // Three standing beats and 6 * 4 cooking beats make 27, the same as 3 + 6 * 4 in
    // stationFrames, so mother and pot finish together.
    case 0: return afterStanding(3, held("mom_f0_{}.png", {{0, 4}, {1, 4}, {0, 4}, {1, 4}, {0, 4}, {1, 4}}));
    case 1: return afterStanding(3, held("mom_f1_{}.png", {{0, 3}, {1, 3}, {2, 4}, {3, 3}, {4, 3}}));
    case 2: return afterStanding(2, held("mom_f2_{}.png", {{0, 3}, {1, 3}, {2, 2}, {1, 3}, {2, 2}, {1, 3}, {2, 2}}));
    default: return held("mom_f3_{}.png", {{1, 3}, {2, 5}, {1, 15}, {2, 3}, {1, 5}});
    }
}

FrameNames stationFrames(int station) {
    switch (station) {
    case 0: return held("mom_ready0_{}.png", {{1, 3}, {2, 4}, {3, 4}, {2, 4}, {3, 4}, {2, 4}, {3, 4}});
    case 1: return held("mom_ready1_{}.png", {{0, 3}, {1, 16}});
    case 2: return held("mom_ready2_{}.png", {{1, 10}, {4, 5}, {8, 6}});
    default: return held("mom_ready3_{}.png", {{1, 5}, {2, 3}, {4, 2}, {5, 2}, {6, 3}, {7, 3}, {8, 3}, {2, 5}, {1, 5}});
    }
}

const char* boxName(Box box) {
    return box == BOX_EAT_IN ? "Wish" : "Takeout";
}

std::string trayPicture(Box box, const char* stance, int length) {
    // Only the picture stops at five: a box of seven foods shows picture 5, and its real count is
    // unaffected.
    return fmt::format("mom{}{}F0_{}.png", boxName(box), stance, std::min(length, FullestTrayPicture));
}

} // namespace

Action restLoop() {
    return forever(animate(
        held("mom_rest{}.png", {{0, 4}, {1, 4}, {4, 4}, {3, 3}, {2, 5}, {3, 4}, {4, 5}, {3, 4}, {1, 3}, {2, 4}, {5, 4}, {0, 5}}),
        0.05));
}

Action motherCooking(int station, Pace pace) {
    return animate(motherFrames(station), cookingBeat(pace));
}

Action stationCooking(int station, Pace pace) {
    return animate(stationFrames(station), cookingBeat(pace));
}

Action motherPutting(Box box, int food, Pace pace, std::function<void()> onPut) {
    // The doubled braces leave one pair for the frame numbers that `held` fills in.
    const std::string pattern = fmt::format("momPut{}{}_{{}}.png", boxName(box), stationOf(food));
    const Hold bend{1, pace.speedy ? 2 : 1};
    // Each fried food has its own picture in the tongs, numbered as the food is.
    const Hold lift{stationOf(food) == Fryer ? food : 3, 2};
    const Action reach = animate(food == FOOD_TTEOKBOKKI ? held(pattern, {{0, 2}, bend, {2, 2}, lift, {4, 2}, {1}, {0}})
                                                         : held(pattern, {{0, 2}, bend, {2, 2}, lift, {1}, {0}}),
                                 puttingBeat(food, pace));
    // At the normal pace a filefish takes 9 beats of 0.045, or 0.405 seconds, and `onPut` comes at
    // 0.4, just before the end. For fried food it comes at 0.3, in mid-movement. A speedy mother
    // calls it when the whole reach is over.
    return together(reach, after(pace.speedy ? reach.seconds() : reachSeconds(food, pace), std::move(onPut)));
}

// The tray follows the mother as she stands, bends over the food and stands again.
Action trayFilling(Box box, int food, int length, Pace pace) {
    // At the normal pace these give 2 + 5 + 2 = 9 frames, or 2 + 7 + 2 = 11 for tteokbokki,
    // matching the beats of motherPutting.
    int standing = 2;
    int bent = food == FOOD_TTEOKBOKKI ? 7 : 5;
    if (pace.speedy) {
        standing = food == FOOD_FILEFISH && box == BOX_EAT_IN ? 3 : 2;
        bent = food == FOOD_TTEOKBOKKI ? 1 : 6;
    }
    FrameNames frames(standing, trayFrame(box, length));
    frames.insert(frames.end(), bent, trayPicture(box, "Bd", length));
    // `length` is the count before this food. The last two frames already show one more, and the
    // final one is the frame that putDraw would set for the new count, so the tray needs no redraw
    // afterwards.
    frames.push_back(trayPicture(box, "Bd", length + 1));
    frames.push_back(trayFrame(box, length + 1));
    return animate(frames, puttingBeat(food, pace));
}

std::string trayFrame(Box box, int length) {
    return trayPicture(box, "Std", length);
}

} // namespace business
