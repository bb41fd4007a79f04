// The storage box, the hub's decorations and the rings.
#include "core/info_mom.h"

#include "core/saturate.h"
#include "engine/random.h"

#include <span>

namespace {

constexpr int MaxCardPacks = 3;
constexpr int TicketsPerBundle = 5;
// Indexed by ring number less 1: the chance in a hundred that a worn ring takes effect.
constexpr int RingPercent[RING_COUNT] = {30, 20, 20, 20, 20, 25, 10};

// In the order of m_intSaveMain.
constexpr std::array Decorations{IM_KIBALLOON1, IM_KIBALLOON2, IM_KIFAT1,  IM_KIPROFILE, IM_KIRANK1,
                                 IM_KIRANK2,    IM_KIRANK3,    IM_KIRANK4, IM_KIRANK5,   IM_KIDOG_W};

// Gives -1 for a kind that cannot be shown on the hub. The functions that use it then do nothing
// or report 0, so they may be called with any item kind.
int decorationIndex(int kind) {
    const auto found = std::ranges::find(Decorations, kind);
    return found == Decorations.end() ? -1 : static_cast<int>(found - Decorations.begin());
}

// The span refers to the player's own array, so writing through it changes the box. Other groups
// give an empty span.
std::span<int> slotsOf(InfoMom& mom, int group) {
    switch (group) {
    case IM_CLOTH_UP: return mom.m_intClothUp;
    case IM_CLOTH_DOWN: return mom.m_intClothDown;
    case IM_CLOTH_SET: return mom.m_intClothSet;
    case IM_RING: return mom.m_intRing;
    default: return {};
    }
}

enum class Keeping {
    Never,
    Slots,     // a group of clothes or rings
    Potions,   // any number in one place
    CardPacks, // a place each
    Package,   // one; a second is refused
    Pet,       // likewise
    Ornament,  // one; a second is taken and changes nothing
};

// count points into the InfoMom passed to holdingOf(). It stays null for Slots, whose goods are
// found through slotsOf(), and for Never.
struct Holding {
    Keeping keeping = Keeping::Never;
    int* count = nullptr;
};

Holding holdingOf(InfoMom& mom, int kind) {
    switch (kind) {
    case IM_CLOTH_UP:
    case IM_CLOTH_DOWN:
    case IM_CLOTH_SET:
    case IM_RING: return {Keeping::Slots};
    case IM_STAMINA: return {Keeping::Potions, &mom.m_int_itemStamina};
    case IM_MENTAL: return {Keeping::Potions, &mom.m_int_itemMental};
    case IM_KICARD_LV2:
    // The offset from the first kind is the index, so the kinds of a family must stay consecutive
    // and in the order of their array.
    case IM_KICARD_LV3: return {Keeping::CardPacks, &mom.m_intCardPackLv[kind - IM_KICARD_LV2]};
    case IM_KIPACKAGE_0: return {Keeping::Package, &mom.m_intPackage0};
    case IM_KIPACKAGE_1:
    case IM_KIPACKAGE_2:
    case IM_KIPACKAGE_3: return {Keeping::Package, &mom.m_intPackage[kind - IM_KIPACKAGE_1]};
    case IM_KIFAT1: return {Keeping::Pet, &mom.m_intFat};
    case IM_KIDOG_W: return {Keeping::Pet, &mom.m_intDog};
    case IM_KIBALLOON1:
    case IM_KIBALLOON2: return {Keeping::Ornament, &mom.m_intBalloon[kind - IM_KIBALLOON1]};
    case IM_KIPROFILE: return {Keeping::Ornament, &mom.m_intProfile};
    default: return {};
    }
}

// Clears the item both from the box and from what is worn, so that nothing is worn that is no
// longer held. A worn set stands in two entries, and replace clears both.
void discard(int item, std::span<int> held, std::span<int> worn) {
    std::ranges::replace(held, item, 0);
    std::ranges::replace(worn, item, 0);
}

} // namespace

int InfoMom::saveItem(int kind, int n) {
    // First the goods that need no new place in the box.
    if (kind == IM_CATTICKET) {
        catTicketPlus(TicketsPerBundle);
        return KEEP_OK;
    }
    if (kind == IM_REMOVEAD) {
        if (m_intRemoveAd == 1)
            return KEEP_OWNED;
        m_intRemoveAd = 1;
        return KEEP_OK;
    }
    const auto [keeping, count] = holdingOf(*this, kind);
    // Potions share one place, so once some are held more can be added even to a full box.
    if (keeping == Keeping::Potions && *count > 0) {
        *count = saturatedSum(*count, n);
        return KEEP_OK;
    }
    // Asked before the rules of each kind, so a second package offered to a full box is answered
    // with KEEP_FULL, not KEEP_OWNED.
    if (m_intKeepNum >= m_intKeepMaxNum)
        return KEEP_FULL;

    switch (keeping) {
    case Keeping::Potions: *count = saturatedSum(*count, n); break;
    case Keeping::CardPacks:
        if (*count >= MaxCardPacks)
            return KEEP_PACK_MAX;
        ++*count;
        break;
    case Keeping::Package:
    case Keeping::Pet:
    case Keeping::Ornament:
        // Returns before the place is counted, so a second ornament is accepted without using up
        // room.
        if (*count == 1)
            return keeping == Keeping::Ornament ? KEEP_OK : KEEP_OWNED;
        *count = 1;
        break;
    case Keeping::Slots: {
        const auto slots = slotsOf(*this, kind);
        // The same clothes or ring cannot be held twice; this is asked before a free slot is
        // sought, so an owned item is reported as owned even when its group is full.
        if (std::ranges::count(slots, n) > 0)
            return KEEP_OWNED;
        const auto free = std::ranges::find(slots, 0);
        if (free == slots.end())
            return KEEP_NO_SLOT;
        *free = n;
        break;
    }
    case Keeping::Never: return KEEP_NO_SLOT;
    }
    // Reached only by goods that take a new place: the first potions, each card pack, a first
    // package, pet or ornament, and each garment or ring.
    ++m_intKeepNum;
    return KEEP_OK;
}

void InfoMom::deleteItem(int item) {
    // One place is given back before the item is looked up, so call this only for something that
    // is in the box.
    m_intKeepNum = saturatedDifference(m_intKeepNum, 1);
    if (isTop(item))
        return discard(item, m_intClothUp, m_intCloth);
    if (isBottom(item))
        return discard(item, m_intClothDown, m_intCloth);
    if (isSet(item))
        return discard(item, m_intClothSet, m_intCloth);
    // The box and the worn entries hold ring numbers, so the base is taken off first; clothes are
    // stored under the number passed in.
    if (isRingItem(item))
        return discard(item - RING_ITEM_BASE, m_intRing, m_intItemInstallSet);

    // What is removed follows the places used. Three card packs had a place each and become two,
    // while seven potions shared one place and all go with it.
    const auto [keeping, count] = holdingOf(*this, item);
    if (!count || item == IM_KIPROFILE) // the profile is hers for good
        return;
    *count = keeping == Keeping::CardPacks || keeping == Keeping::Package ? saturatedDifference(*count, 1) : 0;
    // Whatever leaves the box must also leave the hub; for potions and other goods never shown
    // there this does nothing.
    removeMain(item);
}

void InfoMom::setMain(int kind) {
    if (const int index = decorationIndex(kind); index >= 0)
        m_intSaveMain[index] = 1;
}

void InfoMom::removeMain(int kind) {
    if (const int index = decorationIndex(kind); index >= 0)
        m_intSaveMain[index] = 0;
}

int InfoMom::checkMain(int kind) const {
    const int index = decorationIndex(kind);
    return index < 0 ? 0 : m_intSaveMain[index];
}

int InfoMom::returnItemSet(int ring) const {
    // The range test also protects the table index below, and a ring that is not worn costs no
    // draw.
    if (ring < 1 || ring > RING_COUNT || std::ranges::count(m_intItemInstallSet, ring) == 0)
        return 0;
    // For ring 1 a draw of 29 succeeds and 30 does not. Each call draws anew, so ask once for an
    // event and keep the answer.
    return randomInt(0, 99) < RingPercent[ring - 1];
}

void InfoMom::catTicketPlus(int n) {
    m_intCatTicket = saturatedSum(m_intCatTicket, n);
}
// Takes the tickets without asking whether there are enough; the caller checks that first.
void InfoMom::catTicketMinus(int n) {
    m_intCatTicket = saturatedDifference(m_intCatTicket, n);
}
