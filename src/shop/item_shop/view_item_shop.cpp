/*
 * Builds the shop's scene and routes touches on it. Entering loads the sprite sheets, creates the
 * sprites and opens the money tab. A touch is then tried on the close button, the tabs and finally
 * the goods of the open tab, and a hit on a tab or on goods ends in one of the two change methods.
 * Leaving is guarded by a lock, so it runs once.
 */
#include "shop/item_shop/view_item_shop.h"

#include "shop/item_shop/tabs.h"

#include <fmt/format.h>

#include <utility>

namespace shop {

void ViewItemShop::onEnter() {
    createFile();
    initItemShop();
}

void ViewItemShop::createFile() {
    loadSheets({"res/New/itemShop/itemShopBg.plist", "res/New/itemShop/itemShop1.plist", "res/New/up3/up3ItemShop1.plist"});
    if (isKorean())
        loadSheets({"res/New/itemShop/itemShop2.plist", "res/New/itemShop/itemShop3.plist", "res/New/itemShop/newPopup1.plist"});
    else
        loadSheets({"res/local/local_itemShop1.plist", "res/local/local_itemShop2.plist"});
}

void ViewItemShop::initItemShop() {
    m_sprIsBg = addSprite({.frame = "gFadeBg.png", .z = 30});
    m_sprIsBg->addSprite({.frame = "isBg2.png"});
    m_sprIsBg->addSprite({.frame = localFrame("isBg1.png"), .at = {0, 760}});
    m_sprIsBg->addSprite({.frame = "isInfo.png", .at = {180, 100}});
    m_sprIsTitle = m_sprIsBg->addSprite({});
    m_sprIsClose = m_sprIsBg->addSprite({.frame = "isBtnCloseTou.png", .at = {1724, 899}, .opacity = 0});

    addCaption(*m_sprIsBg,
               {.text = lala::getString("F_ITEMSHOP_TITLE"), .size = 58, .box = {400, 84}, .outline = {4}, .at = {760, 966}});
    // The numbers in the caption keys are one ahead of the tabs' own. layoutOf puts tab 1 at index
    // 0, so Money reads F_ITEMSHOP_T2 and Packages F_ITEMSHOP_T7.
    for (const TabLayout& layout : TabLayouts)
        addCaption(*m_sprIsBg, {.text = lala::getString(fmt::format("F_ITEMSHOP_T{}", numberOf(layout.tab) + 1)),
                                .size = 26,
                                .box = {132, 38},
                                .outline = {2},
                                .at = {layout.centreX, TabImageY + 2},
                                .anchor = BottomCentre});

    initShelves();
    initDetailPanel();
    initCheckout();
    // Comes after the three init calls, so that the shelves, the detail panel and the checkout
    // exist when the first tab is chosen.
    changeTitleItemShop(ShopTab::Money);
}

bool ViewItemShop::onTouchBegan(Point point) {
    // While a popup is open the shop behind it must not react. The result is true even for a touch
    // ignored here.
    if (!quitPopupShown() && m_intIsPopup == ShopPopup::None)
        touchItemShop(point);
    return true;
}

void ViewItemShop::touchItemShop(Point point) {
    if (m_sprIsClose->hit(point))
        return leave();
    for (const TabLayout& layout : TabLayouts)
        if (layout.touchArea().contains(point)) {
            playEffect(sfx::Tab);
            return changeTitleItemShop(layout.tab);
        }
    if (showsSlots())
        touchSlots(point);
    else
        touchCards(point);
}

void ViewItemShop::touchSlots(Point point) {
    for (int slot = 0; slot < std::ssize(m_sprIsSlot); ++slot)
        if (m_sprIsSlot[slot]->visible() && m_sprIsSlot[slot]->hit(point)) {
            playEffect(sfx::Select);
            m_intIsSlotSel = slot;
            return changeProductItemShop();
        }
}

void ViewItemShop::touchCards(Point point) {
    // Runs after the window has moved, so that changeProductItemShop works from the new position.
    const auto scrolled = [this](const Arrow& arrow) {
        playEffect(sfx::PageTurn);
        arrow.pressed->restart(sequence(fadeIn(0.1), fadeOut(0.1)));
        changeProductItemShop();
    };
    if (m_arrowLeft.normal->hit(point) && m_window.canScrollLeft()) {
        m_window.scrollLeft();
        return scrolled(m_arrowLeft);
    }
    if (m_arrowRight.normal->hit(point) && m_window.canScrollRight()) {
        m_window.scrollRight();
        return scrolled(m_arrowRight);
    }
    for (int card = 0; card < CardWindow::Cards; ++card)
        if (m_sprIsCard[card]->visible() && m_sprIsCard[card]->hit(point)) {
            playEffect(sfx::Select);
            // A card's number counts from the window's first product: with m_intIsListFirst at 2,
            // card 1 selects product 3.
            m_window.m_intIsProductSel = m_window.m_intIsListFirst + card;
            return changeProductItemShop();
        }
}

void ViewItemShop::leave() {
    // exchange returns the old value, so the first call goes on and later ones stop here.
    if (std::exchange(m_intIsCloseLock, true))
        return;
    playEffect(sfx::Close);
    m_sprIsClose->restart(pressFlash(0.05, 0, 0.05, [this] { returnToHub(); }));
    m_DataCommon->saveGame();
}

} // namespace shop
