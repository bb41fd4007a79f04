/*
 * Declares the shop's scene, whose code is split into touches, shelves and checkout. The three
 * parts share the open tab, the selection and the popup state. The tab decides whether the slots
 * or the card window are in use, and an open popup blocks touches on the shop.
 */
#pragma once

#include "shop/dialog.h"
#include "shop/item_shop/card_window.h"
#include "shop/item_shop/purchase.h"
#include "ui/game_scene.h"

namespace shop {

// The item shop: six tabs of goods for money and courage pieces. Closing it saves the game.
class ViewItemShop : public GameScene {
public:
    bool onTouchBegan(Point point) override;

private:
    enum class Button { Cancel = 0, Ok = 1, Buy = 10 };

    // The normal sprite takes the hit test; the pressed one is faded in and out when the list
    // scrolls.
    struct Arrow {
        SpritePtr normal;
        SpritePtr pressed;
    };

    // view_item_shop.cpp
    void onEnter() override;
    void createFile();
    void initItemShop();
    void touchItemShop(Point point);
    void touchSlots(Point point);
    void touchCards(Point point);
    void leave();

    // shelves.cpp
    void initShelves();
    void initDetailPanel();
    void changeTitleItemShop(ShopTab tab);
    void changeProductItemShop();
    void drawCards();
    void drawSlots();
    void drawDetailPanel();
    // Tools and rings share the slot buttons; the other tabs use the card window.
    bool showsSlots() const { return m_intIsTitleKey == ShopTab::Tools || m_intIsTitleKey == ShopTab::Rings; }
    // The two kinds of shelf keep separate selections, so code for both should ask here rather
    // than read either field.
    int selectedRow() const { return showsSlots() ? m_intIsSlotSel : m_window.m_intIsProductSel; }

    // checkout.cpp
    void initCheckout();
    void callbackIs(Button button);
    void itemShopPopup(ShopPopup kind);
    void itemShopPopupPay();
    void showShortMoney();

    ShopTab m_intIsTitleKey = ShopTab::Money;
    CardWindow m_window;
    int m_intIsSlotSel = 0;
    ShopPopup m_intIsPopup = ShopPopup::None;
    // Set by the first call of leave(), which then ignores further ones.
    bool m_intIsCloseLock = false;

    SpritePtr m_sprIsBg;
    SpritePtr m_sprIsTitle;
    SpritePtr m_sprIsClose;

    NodePtr m_cardShelf;
    std::array<SpritePtr, CardWindow::Cards> m_sprIsCard;
    std::array<LabelPtr, CardWindow::Cards> m_lbIsPrice;
    SpritePtr m_sprIsCardSel;
    Arrow m_arrowLeft, m_arrowRight;

    NodePtr m_slotShelf;
    std::array<SpritePtr, RING_COUNT> m_sprIsSlot;
    std::array<LabelPtr, RING_COUNT> m_lbIsSlotPrice;
    SpritePtr m_sprIsSlotSel;

    SpritePtr m_sprIsInfoImg;
    LabelPtr m_lbIsInfoName, m_lbIsInfoText, m_lbIsSlotText;
    LabelPtr m_lbIsDetail1, m_lbIsDetail2, m_lbIsDetail3, m_lbIsMainOnly;

    LabelPtr m_lbIsBrave, m_lbIsMoney;
    DialogPtr m_sprIsPopup;
};

} // namespace shop
