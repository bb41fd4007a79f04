/*
 * Builds the list of regulars once, in the constructor, from the visitor data it is given, and
 * keeps only sprites afterwards. For each slot it reads a kind and a level and chooses between a
 * lock, a card and a bare frame, placing the parts by one table row per slot. Touches use the same
 * slot numbers: slotAt finds the frame under a point, and pressSlot animates that slot's lock if
 * it got one.
 */
#include "ui/regulars_list.h"

#include "services/lala.h"
#include "ui/buttons.h"
#include "ui/fonts.h"
#include "ui/localized.h"

#include <fmt/format.h>

namespace {

// Where the parts of one slot stand.
struct Column {
    Point frame, card, lock;
    int badgeX, koreanAbilityX, abilityX, nameX, lockTextX;
    const char* bagKey; // The bag that opens the slot; the first comes with the stall.
};

// One row per slot, in slot order. If REGULAR_SLOT_COUNT grows, a row must be added here, or the
// new slot is zero-filled and its parts stand at the origin. The null key in the first row makes
// addLock stop after the lock picture.
constexpr std::array<Column, REGULAR_SLOT_COUNT> Columns{{
    {{259, 254}, {258, 252}, {313, 426}, 276, 316, 309, 302, 0, nullptr},
    {{744, 254}, {744, 252}, {811, 430}, 766, 800, 793, 783, 768, "F_REG_LIST2"},
    {{1229, 254}, {1229, 252}, {1295, 430}, 1253, 1287, 1280, 1273, 1245, "F_REG_LIST3"},
}};

constexpr int ListZ = 31;
constexpr int NotBought = -1, NoRegular = 0;
constexpr int CardLevels = 3;

} // namespace

std::vector<std::string> RegularsList::sheetPaths() {
    std::vector<std::string> paths = numbered("res/New/mamaInfo/regular{}.plist", 2, 4);
    if (!isKorean())
        for (std::string& path : numbered("res/local/local_regular{}.plist", 1, 3))
            paths.push_back(std::move(path));
    return paths;
}

RegularsList::RegularsList(const InfoVisitorN& regulars) : Sprite({.frame = "regInfoBg.png", .z = ListZ}) {
    m_sprRegListClose = addSprite({.frame = "regInfoCloseNor.png", .at = {1920, 1080}, .anchor = TopRight});
    addLabel({.text = lala::getString("F_REG_LIST"),
              .koreanFont = Font37T,
              .size = byLanguage(48.f, 32),
              .box = byLanguage(Size{284, 50}, {294, 110}),
              .color = {177, 175, 168},
              .at = byLanguage(Point{818, 993}, {813, 943})});

    for (int slot = 0; slot < REGULAR_SLOT_COUNT; ++slot) {
        m_frames[slot] = addSprite({.frame = "regInfoCharBg.png", .at = Columns[slot].frame});
        // Rooms are numbered from 1 but m_stuRegular from 0: slot 2 asks for room 3 and reads
        // entry 2.
        const int kind = regulars.returnItemCardRoom(slot + 1);
        const int level = regulars.m_stuRegular[slot].m_intRatingKind;
        if (kind == NotBought)
            addLock(slot);
        else if (kind != NoRegular)
            addCard(slot, kind, level);
    }
}

// A slot that a damaged save gave an unknown kind or level still reads as taken: the badge, and no words.
void RegularsList::addCard(int slot, int kind, int level) {
    const Column& column = Columns[slot];
    // Pictures and texts order the two numbers differently: kind 3 at level 2 is
    // regInfoChar3_2.png here but F_NAME_L2_CHAR3 below.
    const std::string card = localFrame(fmt::format("regInfoChar{}_{}.png", kind, level));
    const bool known = kind >= 1 && kind <= REGULAR_KIND_COUNT && level >= 1 && level <= CardLevels;
    // The name is looked up in the loaded sheets first, since a kind or level out of range can
    // name a frame that none of them has.
    addSprite({.frame = sheets().has(card) ? card : "", .at = column.card});
    addSprite({.frame = "regInfoText1.png", .at = {column.badgeX, 832}, .anchor = TopLeft, .scale = 0.5});
    if (!known)
        return;
    addCaption(*this, {.text = lala::getString(fmt::format("F_NAME_L{}_CHAR{}", level, kind)),
                       .size = 28,
                       .box = {346, 82},
                       .outline = {2},
                       .lineSpacing = -8,
                       .at = {column.nameX, 360}});

    const std::string ability = lala::getString(fmt::format("F_ABILITY_L{}_CHAR{}", level, kind));
    if (isKorean())
        addLabel({.text = ability,
                  .koreanFont = FontDaum,
                  .size = 23,
                  .box = {300, 60},
                  .align = Align::Left,
                  .color = {63, 60, 51},
                  .at = {column.koreanAbilityX, 295}});
    else
        addLabel(
            {.text = ability, .size = 21, .box = {330, 78}, .color = Black, .lineSpacing = -8, .at = {column.abilityX, 282}});
}

void RegularsList::addLock(int slot) {
    const Column& column = Columns[slot];
    // Kept for pressSlot. The entry of a slot without a lock stays null.
    m_sprRegListSlot[slot] = addSprite({.frame = "regInfoCloseImgNor.png", .at = column.lock});
    if (!column.bagKey)
        return;
    // The bag's own text goes on the upper line and the shared one 51 below it. The first pair
    // fixes the element type, so the second can be bare braces.
    for (const auto& [key, y] : {std::pair{column.bagKey, 433}, {"F_REG_LIST4", 382}})
        addLabel({.text = lala::getString(key),
                  .koreanFont = Font1,
                  .size = byLanguage(36.f, 25),
                  .box = {392, byLanguage(38, 60)},
                  .color = {45, 159, 224},
                  .at = {column.lockTextX, y}});
}

void RegularsList::pressClose(std::function<void()> then) {
    // The call stands last, after both frames, because it may remove the list and this button with
    // it.
    m_sprRegListClose->restart(sequence(animate({"regInfoCloseTou.png", "regInfoCloseNor.png"}, 0.05), call(std::move(then))));
}

std::optional<int> RegularsList::slotAt(Point point) const {
    // Tests the frames, which each slot has, so that empty and locked slots are found too.
    for (int slot = 0; slot < REGULAR_SLOT_COUNT; ++slot)
        if (m_frames[slot]->hit(point))
            return slot;
    return std::nullopt;
}

void RegularsList::pressSlot(int slot) {
    // Taken and empty slots hold no lock, so a press on them does nothing.
    if (m_sprRegListSlot[slot])
        m_sprRegListSlot[slot]->restart(pressFrames("regInfoCloseImgTou.png", "regInfoCloseImgNor.png"));
}

RegularsListPtr addRegularsList(Node& scene, const InfoVisitorN& regulars) {
    auto list = std::make_shared<RegularsList>(regulars);
    scene.addChild(list);
    return list;
}
