/*
 * Decides what a purchase leads to and carries it out, answering with the popup to show.
 * `checkPrice` compares the price with the balance in its own currency, and an exact match is
 * enough. `purchase` then hands the goods over by kind, as a regular's slot, money or an item, and
 * takes the price only after a successful answer.
 */
#include "shop/item_shop/purchase.h"

#include <fmt/format.h>

namespace shop {
namespace {

// The hub's news, in DataCommon::m_intRegSlotNotice.
constexpr int SecondSlotNews = 7;
constexpr int ThirdSlotNews = 8;

ShopPopup openRegularSlot(DataCommon& data, int slot) {
    int& bought = data.m_infoVisitorN->m_intItemCardCount;
    const bool second = slot == 2;
    if (second && bought >= 2)
        return ShopPopup::SecondSlotOwned;
    // The third slot needs a count of exactly 2. At 1 the second must be bought first, and at 3
    // there is nothing left to open.
    if (!second && bought != 2)
        return bought == 1 ? ShopPopup::SecondSlotFirst : ShopPopup::AllSlotsOpen;
    bought = slot;
    data.m_intRegSlotNotice = second ? SecondSlotNews : ThirdSlotNews;
    return second ? ShopPopup::SecondSlotBought : ShopPopup::ThirdSlotBought;
}

ShopPopup handOver(DataCommon& data, const Product& product) {
    if (product.kind == REGULAR_SLOT_KIND)
        return openRegularSlot(data, product.n);
    if (product.kind == AWARD_MONEY) {
        data.m_infoMom->moneyAdd(product.n);
        return ShopPopup::Bought;
    }
    switch (data.m_infoMom->saveItem(product.kind, product.n)) {
    case KEEP_OK: return ShopPopup::Bought;
    case KEEP_OWNED: return ShopPopup::Owned;
    case KEEP_PACK_MAX: return ShopPopup::TooManyPacks;
    case KEEP_FULL: return ShopPopup::BoxFull;
    default: return ShopPopup::None;
    }
}

} // namespace

ShopPopup checkPrice(const InfoMom& mom, const Price& price) {
    if (price.currency == Currency::Money)
        return mom.m_long_Money >= price.amount ? ShopPopup::Confirm : ShopPopup::ShortOfMoney;
    return mom.m_intBrave >= price.amount ? ShopPopup::Confirm : ShopPopup::ShortOfCourage;
}

ShopPopup purchase(DataCommon& data, const Product& product) {
    const ShopPopup result = handOver(data, product);
    // A new successful answer from `handOver` must be added to this test, or its goods would be
    // given without a charge.
    if (result != ShopPopup::Bought && result != ShopPopup::SecondSlotBought && result != ShopPopup::ThirdSlotBought)
        return result;
    if (product.price.currency == Currency::Money)
        data.m_infoMom->moneyMinus(product.price.amount);
    else
        data.m_infoMom->braveMinus(product.price.amount);
    // The three kinds must be consecutive numbers, so that IM_KIPACKAGE_2 gives the event ending
    // in 2.
    if (product.kind >= IM_KIPACKAGE_1 && product.kind <= IM_KIPACKAGE_3)
        data.sendEventAppsFlyer(fmt::format("APPSF_EVENT_SKIK_PACKAGE_{}", product.kind - IM_KIPACKAGE_1 + 1), 1);
    return result;
}

} // namespace shop
