#include "hub/rules/awards.h"

#include "core/saturate.h"

namespace hub {
namespace {

bool didNotFit(int keepResult) {
    return keepResult == KEEP_FULL || keepResult == KEEP_PACK_MAX;
}

bool isPackage(int kind) {
    return kind >= IM_KIPACKAGE_1 && kind <= IM_KIPACKAGE_3;
}

// Goods sold only in the shop (the dog, the welcome package, no ads, cat tickets) do not come by post: such a post is
// taken and gives nothing.
bool isSingleItem(int kind) {
    return (kind >= IM_KIPACKAGE_1 && kind <= IM_KIFAT1) || kind == IM_KIPROFILE;
}

void addMoney(InfoMom& mom, int amount) {
    if (amount >= 0)
        mom.moneyAdd(amount);
    else
        mom.m_long_Money = std::max<std::int64_t>(mom.m_long_Money, -std::int64_t{amount}) + amount;
}

// The KEEP_* result; goods that take no room, and kinds that mean nothing, give KEEP_OK.
int grant(InfoMom& mom, int kind, int amount) {
    if (isTop(kind))
        return mom.saveItem(IM_CLOTH_UP, kind);
    if (isBottom(kind))
        return mom.saveItem(IM_CLOTH_DOWN, kind);
    if (isSet(kind) && kind != CLOTH_BASIC)
        return mom.saveItem(IM_CLOTH_SET, kind);
    if (isRingItem(kind))
        return mom.saveItem(IM_RING, kind - RING_ITEM_BASE);
    if ((kind == IM_STAMINA || kind == IM_MENTAL) && amount > 0)
        return mom.saveItem(kind, amount);
    if (isSingleItem(kind))
        return mom.saveItem(kind, 1);

    if (kind == AWARD_BRAVE)
        mom.m_intBrave = saturatedSum(mom.m_intBrave, amount);
    else if (kind == AWARD_MONEY)
        addMoney(mom, amount);
    else if (kind == AWARD_HAPPY)
        mom.m_intHappy = std::max(0, saturatedSum(mom.m_intHappy, amount));
    else if (kind > AWARD_CARD_BASE && kind <= AWARD_CARD_BASE + CARD_KIND_COUNT)
        mom.m_infoVisitorN->plusItemCardHold(kind - AWARD_CARD_BASE, 1);
    return KEEP_OK;
}

} // namespace

Award claimMilestone(DataCommon& data, int slot) {
    const int claim = data.up5GetDaily(slot);
    if (claim != DAILY_JUST_CLAIMED)
        return claim == DAILY_CLAIMED ? Award::AlreadyTaken : Award::TooEarly;

    InfoMom& mom = *data.m_infoMom;
    const Milestone& milestone = Milestones[slot];
    // The milestone waits for room, or for a pack of its level to be opened, so that its pack is never lost.
    if (const int kept = milestone.cardPack != 0 ? mom.saveItem(milestone.cardPack, 1) : KEEP_OK; didNotFit(kept)) {
        data.up5SetDaily(slot);
        return kept == KEEP_PACK_MAX ? Award::TooManyPacks : Award::NoRoom;
    }
    mom.plusHappy(milestone.happiness);
    mom.moneyAdd(milestone.money);
    mom.bravePlus(milestone.courage);
    return Award::Granted;
}

Award takePost(PostEntry& post, InfoMom& mom) {
    if (post.postReceive != 0 || post.postId == "0")
        return Award::AlreadyTaken;
    const int result = grant(mom, post.postAwardKind, post.postAwardNum);
    // A pack beyond the three of its level would be lost, so the post waits until one is opened.
    if (result == KEEP_PACK_MAX)
        return Award::TooManyPacks;
    if (result == KEEP_FULL)
        return Award::NoRoom;
    if (result == KEEP_OWNED && isPackage(post.postAwardKind))
        return Award::SameItemKept;
    post.postReceive = 1;
    return Award::Granted;
}

} // namespace hub
