/*
 * Decides whether a package or card pack can be opened and carries out the opening on the player's
 * record. openItem makes no check of its own, so hasRoomToOpen has to be asked first. It grants
 * the contents, removes the opened item and returns an Opening that tells the show what to draw.
 */
#include "shop/storage/opening_rules.h"

#include "engine/random.h"
#include "shop/storage/box_rules.h"

namespace shop {
namespace {

constexpr int WonderMomSet = 14;
constexpr int PearlCourage = 100;
constexpr int PearlLevel = 50;

// Returns whether the decoration was already hers.
bool grantGift(InfoMom& mom, int money, int decoration, int ownedFlag) {
    mom.moneyAdd(money);
    mom.saveItem(decoration, 1);
    // ownedFlag was copied before saveItem ran, so the decoration just granted does not count as a
    // duplicate.
    return ownedFlag == 1;
}

void grantPearlBox(InfoMom& mom) {
    mom.saveItem(IM_CLOTH_SET, CLOTH_STAMINA_SET);
    mom.saveItem(IM_KICARD_LV2, 1);
    mom.bravePlus(PearlCourage);
    if (mom.m_int_level < PearlLevel) {
        mom.m_int_level = PearlLevel;
        mom.checkStamina();
    }
}

void randomKiCard(InfoVisitorN& cards, int level, Opening& opening) {
    opening.randCardKind = randomInt(1, CARD_KIND_COUNT);
    opening.randCardLevel = level;
    // Asked before plusItemCardHold, so that the card just drawn cannot count as its own
    // duplicate.
    opening.duplicate = cards.returnCard(opening.randCardKind, level) == 1;
    cards.plusItemCardHold(opening.randCardKind, level);
}

} // namespace

bool wouldLoseCardPack(const InfoMom& mom, int kind) {
    return kind == IM_KIPACKAGE_0 && mom.m_intCardPackLv[0] >= MaxCardPacks;
}

bool hasRoomToOpen(const InfoMom& mom, int kind) {
    // These two packages each save two items. With 19 places of 20 taken they need 21 and are
    // refused, while the others need 20 and fit.
    const std::int64_t places = kind == IM_KIPACKAGE_0 || kind == IM_KIPACKAGE_3 ? 2 : 1;
    return mom.m_intKeepNum + places <= mom.m_intKeepMaxNum && !wouldLoseCardPack(mom, kind);
}

Opening openItem(InfoMom& mom, int kind) {
    Opening opening{.kind = kind};
    switch (kind) {
    case IM_KIPACKAGE_0: grantPearlBox(mom); break;
    case IM_KIPACKAGE_1: opening.duplicate = grantGift(mom, 1'500'000, IM_KIBALLOON1, mom.m_intBalloon[0]); break;
    case IM_KIPACKAGE_2: opening.duplicate = grantGift(mom, 2'000'000, IM_KIBALLOON2, mom.m_intBalloon[1]); break;
    case IM_KIPACKAGE_3:
        mom.saveItem(IM_CLOTH_SET, WonderMomSet);
        opening.duplicate = grantGift(mom, 4'000'000, IM_KIPROFILE, mom.m_intProfile);
        break;
    case IM_KICARD_LV2: randomKiCard(*mom.m_infoVisitorN, 2, opening); break;
    case IM_KICARD_LV3: randomKiCard(*mom.m_infoVisitorN, 3, opening); break;
    }
    mom.deleteItem(kind);
    return opening;
}

} // namespace shop
