/*
 * Describes the look of the stages as constant tables. StageLooks ties a venue, a room layout, a
 * banner and its sound together for each stage, and refers to the venues and layouts, which
 * several stages share, instead of copying them. How long a wave lasts and how many rooms are in
 * play is set apart from this, in Stages, so the two tables have to be changed together.
 */
#pragma once

#include "catgame/rules.h"
#include "engine/geometry.h"
#include "services/sound_ids.h"

namespace catgame {

// Where a stage is played. The offsets are from a cat's position.
struct Venue {
    const char* background;
    const char* priceStrip;
    Point roomsAt;
    int catSet; // Into CatSets.
    Point catchCat, catchText, hitCat, hitText;
};

// The position counts, as Venue::catSet is an index: Yard uses 'f' and Windows uses 'c'.
inline constexpr std::array CatSets{'f', 'c'};

inline constexpr Venue Yard{"catPlayBg1.png", "catPlayBoard1.png", {86, 46}, 0, {172, 79}, {172, 180}, {172, 150}, {169, 174}};
inline constexpr Venue Windows{"catPlayBg2.png", "catPlayBoard2.png", {109, 122}, 1,
                               {161, 127},       {161, 149},          {160, 138}, {160, 223}};

struct RoomLayout {
    const char* picture;
    // Both arrays are indexed by room. Layouts with fewer than ten rooms leave the rest without a
    // real position, so use only the first roomCount() entries.
    std::array<Point, MaxRooms> cats, pans;
};

// clang-format off
inline constexpr RoomLayout SevenRooms{"catPlayGu7.png",
    {{{440, 684}, {1113, 684}, {117, 404}, {778, 404}, {1452, 404}, {440, 115}, {1113, 115}}},
    {{{650, 708}, {1323, 708}, {327, 428}, {991, 428}, {1664, 428}, {650, 150}, {1323, 150}}}};
inline constexpr RoomLayout EightRooms{"catPlayGu8.png",
    {{{278, 684}, {781, 684}, {1284, 684}, {117, 404}, {781, 404}, {1453, 404}, {440, 115}, {1113, 114}}},
    {{{488, 708}, {992, 708}, {1494, 708}, {327, 428}, {991, 428}, {1664, 428}, {650, 150}, {1323, 150}}}};
inline constexpr RoomLayout NineRooms{"catPlayGu9.png",
    {{{349, 676}, {801, 676}, {1249, 676}, {349, 406}, {801, 406}, {1249, 406}, {349, 128}, {801, 128}, {1249, 128}}},
    {{{528, 701}, {980, 701}, {1428, 701}, {528, 431}, {980, 431}, {1428, 431}, {528, 153}, {980, 153}, {1428, 153}}}};
inline constexpr RoomLayout TenRooms{"catPlayGu10.png",
    {{{349, 676}, {801, 676}, {1249, 676}, {123, 406}, {575, 406}, {1023, 406}, {1475, 406}, {349, 128}, {801, 128}, {1249, 128}}},
    {{{528, 701}, {980, 701}, {1428, 701}, {302, 431}, {754, 431}, {1202, 431}, {1654, 431}, {528, 153}, {980, 153}, {1428, 153}}}};
// clang-format on

struct StageLook {
    const Venue& venue;
    const RoomLayout& layout;
    const char* banner;
    int bannerEffect;
};

// In stage order, with as many placed rooms as Stages has: 7, 8, 9, 10 and 10. The fifth stage
// looks just like the fourth and differs only in its rules.
inline constexpr StageLook StageLooks[StageCount] = {
    {Yard, SevenRooms, "catPlayStart.png", sfx::CatPunchStart}, {Yard, EightRooms, "catPlayNext.png", sfx::CatGoGo2},
    {Windows, NineRooms, "catPlayNext.png", sfx::CatGoGo2},     {Windows, TenRooms, "catPlayNext.png", sfx::CatGoGo3},
    {Windows, TenRooms, "catPlayNext.png", sfx::CatGoGo3},
};

} // namespace catgame
