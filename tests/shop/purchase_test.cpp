#include "shop/item_shop/card_window.h"
#include "shop/item_shop/purchase.h"
#include "shop/storage/box_rules.h"
#include "support/core_test.h"

namespace shop {
namespace {

using enum ShopPopup;

class Purchase : public CoreTest {
protected:
    Purchase() {
        mom().m_intKeepMaxNum = 60;
        data().m_infoVisitorN->m_intItemCardCount = 1;
    }

    static void makeRich() {
        mom().m_long_Money = 50'000'000;
        mom().m_intBrave = 5000;
    }
    static ShopPopup buy(const Product& product) { return purchase(data(), product); }

    static void expectRefused(const Product& product, ShopPopup reason) {
        makeRich();
        EXPECT_EQ(buy(product), reason);
        EXPECT_EQ(mom().m_long_Money, 50'000'000);
        EXPECT_EQ(mom().m_intBrave, 5000);
    }
};

TEST_F(Purchase, EveryProductSellsAtItsPriceAndNotForOneLess) {
    // Anything from 30,000 up is money.
    const std::pair<ShopTab, std::vector<int>> priceList[] = {
        {ShopTab::Money, {5, 10, 50, 100, 300}},
        {ShopTab::Tools, {30'000, 30'000, 2'500'000, 7'200'000, 280, 15}},
        {ShopTab::Rings, {1'000'000, 25, 25, 25, 30, 35, 40}},
        {ShopTab::Clothes, {1'000'000, 2'000'000, 25, 30, 35, 1'100'000, 2'100'000, 30, 35, 40, 45, 55, 65, 200, 340, 340}},
        {ShopTab::Pets, {30, 30}},
        {ShopTab::Packages, {690, 150, 200, 400, 25, 45}},
    };
    for (const auto& [tab, prices] : priceList) {
        ASSERT_EQ(productsOf(tab).size(), prices.size());
        for (int row = 0; const Product& product : productsOf(tab)) {
            SCOPED_TRACE(testing::Message() << "tab " << static_cast<int>(tab) << ", row " << row);
            const int price = prices[row++];
            const bool inMoney = price >= 30'000;
            const auto hold = [&](int amount) {
                mom().m_long_Money = inMoney ? amount : 0;
                mom().m_intBrave = inMoney ? 0 : amount;
            };
            hold(price - 1);
            EXPECT_EQ(checkPrice(mom(), product.price), inMoney ? ShortOfMoney : ShortOfCourage);
            hold(price);
            EXPECT_EQ(checkPrice(mom(), product.price), Confirm);
            EXPECT_THAT(buy(product), testing::AnyOf(Bought, SecondSlotBought, ThirdSlotBought));
            EXPECT_EQ(mom().m_intBrave, 0);
            EXPECT_EQ(mom().m_long_Money, tab == ShopTab::Money ? product.n : 0);
        }
    }
    EXPECT_EQ(mom().m_intKeepNum, 33);
    EXPECT_EQ(keptItems(mom(), BoxTab::All).size(), 33U);
    EXPECT_THAT(mom().m_intClothSet, testing::ElementsAre(11, 12, 13, 14, 16, 17));
    EXPECT_EQ(mom().m_intCatTicket, 5);
}

TEST_F(Purchase, ARefusalCostsNothing) {
    for (const Product& single : {ToolProducts[4], RingProducts[0], ClothesProducts[14], PetProducts[1], PackageProducts[0]}) {
        buy(single);
        expectRefused(single, Owned);
    }
    mom().m_intCardPackLv = {3, 0};
    expectRefused(PackageProducts[4], TooManyPacks);
    mom().m_intKeepNum = 60;
    expectRefused(ToolProducts[0], BoxFull);
}

TEST_F(Purchase, RegularSlotsAreBoughtInOrderAndOnce) {
    const Product &second = ToolProducts[2], &third = ToolProducts[3];
    expectRefused(third, SecondSlotFirst);
    EXPECT_EQ(buy(second), SecondSlotBought);
    EXPECT_EQ(data().m_intRegSlotNotice, 7);
    expectRefused(second, SecondSlotOwned);
    EXPECT_EQ(buy(third), ThirdSlotBought);
    EXPECT_EQ(data().m_intRegSlotNotice, 8);
    expectRefused(third, AllSlotsOpen);
    expectRefused(second, SecondSlotOwned);
    EXPECT_EQ(data().m_infoVisitorN->m_intItemCardCount, 3);
}

TEST_F(Purchase, OnlyAStoredCharacterPackageIsReported) {
    makeRich();
    host.calls.clear();
    for (const int row : {0, 2, 2, 4})
        buy(PackageProducts[row]);
    EXPECT_THAT(host.calls, testing::ElementsAre("APPSF_EVENT_SKIK_PACKAGE_2=1"));
}

TEST(CardWindow, ScrollingKeepsTheSelectionInView) {
    CardWindow window{.m_intIsListMax = 5, .m_intIsProductSel = 1};
    EXPECT_FALSE(window.canScrollLeft());
    window.scrollRight();
    EXPECT_EQ(window.m_intIsProductSel, 1);
    window.scrollRight();
    EXPECT_EQ(window.m_intIsProductSel, 2);
    EXPECT_FALSE(window.canScrollRight());
    window.scrollLeft();
    EXPECT_EQ(window.m_intIsProductSel, 1);
}

} // namespace
} // namespace shop
