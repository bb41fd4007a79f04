#pragma once

#include "core/data_common.h"
#include "shop/item_shop/catalogue.h"

namespace shop {

// Every answer of the shop is one of its popups.
enum class ShopPopup {
    None = 0,
    ShortOfCourage = 1,
    Confirm = 2,
    Bought = 3,
    Owned = 8,
    TooManyPacks = 9,
    BoxFull = 10,
    ShortOfMoney = 11,
    SecondSlotFirst = 12,
    AllSlotsOpen = 13,
    SecondSlotBought = 33,
    SecondSlotOwned = 88,
    ThirdSlotBought = 333,
};

// Confirm, or the shortage. Everything but the price is tested by the purchase.
ShopPopup checkPrice(const InfoMom& mom, const Price& price);

// Only after checkPrice. Nothing is charged unless the goods were handed over.
ShopPopup purchase(DataCommon& data, const Product& product);

} // namespace shop
