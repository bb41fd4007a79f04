/*
 * Turns the mother's saved fields into one flat list of kept items, and holds the arithmetic of
 * capacity, prices and scrolling. A tab's list is the full list with foreign kinds removed, so the
 * order is the same in every tab. Apart from buyExpansion, the functions change nothing they are
 * given.
 */
#include "shop/storage/box_rules.h"

#include <algorithm>

namespace shop {
namespace {

constexpr int ExpansionPrices[] = {250'000, 1'000'000, 3'000'000, 5'000'000, 8'500'000};

std::vector<KiItem> allItems(const InfoMom& mom) {
    std::vector<KiItem> items;
    const auto flagged = [&](int kind, int flag) {
        if (flag == 1)
            items.push_back({kind});
    };
    const auto stacked = [&](int kind, int count) {
        if (count > 0)
            items.push_back({kind, count});
    };
    const auto slotted = [&](const auto& slots, bool (*belongs)(int)) {
        for (const int item : slots)
            if (belongs(item))
                items.push_back({item});
    };

    // Kinds are counted up along the array, so the package constants must be consecutive and in
    // the array's order.
    for (int kind = IM_KIPACKAGE_1; const int flag : mom.m_intPackage)
        flagged(kind++, flag);
    flagged(IM_KIPACKAGE_0, mom.m_intPackage0);
    flagged(IM_KIBALLOON1, mom.m_intBalloon[0]);
    flagged(IM_KIBALLOON2, mom.m_intBalloon[1]);
    flagged(IM_KIPROFILE, mom.m_intProfile);
    // Each pack gets its own place instead of a count. Packs of {2, 1} give two of the first level
    // and one of the next; the clamp turns a negative number into none.
    for (int kind = IM_KICARD_LV2; const int packs : mom.m_intCardPackLv)
        items.insert(items.end(), std::clamp(packs, 0, MaxCardPacks), {kind++});
    flagged(IM_KIFAT1, mom.m_intFat);
    flagged(IM_KIDOG_W, mom.m_intDog);
    for (int kind = IM_KIRANK1; const int flag : mom.m_intRankReward)
        flagged(kind++, flag);
    stacked(IM_STAMINA, mom.m_int_itemStamina);
    stacked(IM_MENTAL, mom.m_int_itemMental);
    slotted(mom.m_intClothUp, isTop);
    slotted(mom.m_intClothDown, isBottom);
    slotted(mom.m_intClothSet, isSet);
    for (const int ring : mom.m_intRing)
        if (ring >= 1 && ring <= RING_COUNT)
            items.push_back({RING_ITEM_BASE + ring});
    return items;
}

bool belongsTo(BoxTab tab, int kind) {
    switch (tab) {
    case BoxTab::Clothes: return isClothes(kind);
    case BoxTab::Rings: return isRingItem(kind);
    case BoxTab::Pets: return isPet(kind);
    case BoxTab::All: break;
    }
    return true;
}

} // namespace

std::vector<KiItem> keptItems(const InfoMom& mom, BoxTab tab) {
    std::vector<KiItem> items = allItems(mom);
    std::erase_if(items, [tab](const KiItem& item) { return !belongsTo(tab, item.itemKind); });
    return items;
}

// The first half of page 0 is never locked, whatever the capacity. With 30 places, page 1's halves
// start at 20 and 30, so the lower one is locked.
bool isLocked(int capacity, int page, int half) {
    const int firstPlace = page * SlotsPerPage + half * PlacesPerExpansion;
    return firstPlace > 0 && firstPlace >= capacity;
}

int expansionPrice(int capacity) {
    constexpr int LargestExpandable = std::ssize(ExpansionPrices) * PlacesPerExpansion;
    // Taking one off first keeps a full step in its own price band: 10 places give index 0, 11 to
    // 20 give index 1. Capacities above 50 pay the last price.
    return ExpansionPrices[(std::clamp(capacity, 1, LargestExpandable) - 1) / PlacesPerExpansion];
}

bool buyExpansion(InfoMom& mom) {
    const int price = expansionPrice(mom.m_intKeepMaxNum);
    if (mom.m_long_Money < price)
        return false;
    // The price was read before the capacity grows, as a larger capacity would give the next
    // price.
    mom.moneyMinus(price);
    mom.m_intKeepMaxNum += PlacesPerExpansion;
    return true;
}

int pageAfterTouch(int page, float y) {
    struct Step {
        int from;
        float bottom, top;
        int to;
    };
    // Ranges may overlap between pages because from is compared too. On page 1, height 450 leads
    // to page 0, 150 to page 2, and 300 stays.
    constexpr Step Steps[] = {{0, 110, 410, 1}, {1, 396, 546, 0}, {1, 93, 243, 2}, {2, 245, 545, 1}};
    for (const Step& step : Steps)
        if (step.from == page && y >= step.bottom && y <= step.top)
            return step.to;
    return page;
}

} // namespace shop
