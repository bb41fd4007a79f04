#pragma once

#include "shop/dialog.h"
#include "shop/storage/box_rules.h"
#include "shop/storage/opening_rules.h"
#include "ui/game_scene.h"

namespace shop {

// The storage box: what the mother keeps, on pages of twenty slots. It never saves; the next save point does.
class ViewItemKeep : public GameScene {
public:
    bool onTouchBegan(Point point) override;

private:
    enum State { KI_NORMAL, KI_EXTENSION_P, KI_OPEN_P };
    enum class Popup { None = 0, CannotDelete = 1, BoxFull = 10, ShortOfMoney = 11, ConfirmDelete = 12 };
    enum class Button {
        ExpandOk = 1,
        ExpandCancel = 2,
        Equip = 5,
        Unequip = 6,
        Delete = 7,
        PopupOk = 13,
        PopupCancel = 14,
        ResultOk = 40,
        NoticeOk = 41,
    };

    // view_item_keep.cpp
    void onEnter() override;
    void createFile();
    void initKeepItem();
    void touchKeepItem(Point point);
    void callbackKi(Button button);
    std::function<void()> pressing(Button button);
    bool browsing() const { return m_intKiState == KI_NORMAL && m_intKiPopup == Popup::None; }
    void leave();

    // box_grid.cpp
    void initGrid();
    void chooseTab(BoxTab tab);
    void drawTabs();
    void scrollSetKi(int page);
    void drawKeepItem();
    void setKiText(int slot);
    KiItem itemAt(int slot) const;

    // item_card.cpp
    void initItemCard();
    void selectKiProduct(int slot);
    void showItemCard(int kind);
    bool touchItemCard(Point point);
    void showEquipButton(int kind);
    void equipSelected(bool equip);
    void askToDelete();
    int selectedKind() const { return itemAt(m_intKiSelProduct).itemKind; }

    // box_popups.cpp
    void initPopups();
    void showKiExtension();
    void answerExtension(bool accepted);
    void showKiPopup(Popup kind);
    void answerPopup(bool accepted);

    // opening.cpp
    void startOpening(int kind);
    void addStage();
    void drawPopupKi();
    void endKiOpen();
    void drawKiError();
    void closeKiError();

    State m_intKiState = KI_NORMAL;
    Popup m_intKiPopup = Popup::None;
    BoxTab m_intKiKind = BoxTab::All;
    int m_intKiScrollStay = 0; // The page; only the all tab has more than one.
    int m_intKiSelProduct = 0; // The selected slot, while the selection frame shows.
    bool m_intKiCloseLock = false;
    std::vector<KiItem> m_kiItems; // The current tab's, as last drawn.
    Opening m_opening;

    SpritePtr m_sprKiBack;
    SpritePtr m_sprKiBg;
    SpritePtr m_sprKiClose;
    SpritePtr m_sprKiScrollBar;
    std::array<SpritePtr, 4> m_sprKiTab; // By BoxTab.
    std::array<SpritePtr, SlotsPerPage> m_sprKiSlot;
    std::array<SpritePtr, 2> m_sprKiExtension; // The locks over the page's upper and lower half.
    LabelPtr m_lbKiCount, m_lbKiMax;

    SpritePtr m_sprKiSelFrame;
    SpritePtr m_sprKiPopup; // The selected item's card.
    NodePtr m_cardText;
    MenuPtr m_menuKiMount, m_menuKiUnmount;

    DialogPtr m_sprKiExtensionPop;
    DialogPtr m_sprKiMsgPopup;
    SpritePtr m_sprKiOpenDark; // Carries an opening's show, and then its notice.
};

} // namespace shop
