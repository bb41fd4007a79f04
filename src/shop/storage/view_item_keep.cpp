/*
 * Runs the storage box screen: builds it on entry, then sends each touch or button press to the
 * method that deals with it. Touches reach the box only while no popup or opening is in progress.
 * Buttons come through callbackKi instead, which serves the popups too and is held back only by
 * the quit popup.
 */
#include "shop/storage/view_item_keep.h"

#include <utility>

namespace shop {
namespace {
constexpr Rect ScrollTrack{1439, 93, 60, 450};
}

// The sheets come first, as the sprites use their frames, and chooseTab last, as it needs the grid
// that initKeepItem builds.
void ViewItemKeep::onEnter() {
    createFile();
    initKeepItem();
    chooseTab(BoxTab::All);
}

void ViewItemKeep::createFile() {
    loadSheets({"res/New/mamaInfo/keepItem1.plist", "res/New/mamaInfo/keepItem2.plist", "res/New/mamaInfo/keepItem3.plist"});
    if (isKorean())
        loadSheets({"res/New/mamaInfo/keepItem4.plist", "res/New/mamaInfo/keepItem5.plist", "res/New/itemShop/newPopup2.plist"});
    else
        loadSheets({"res/local/local_keep1.plist", "res/local/local_keep2.plist"});
}

void ViewItemKeep::initKeepItem() {
    m_sprKiBack = addSprite({.frame = "MMDark2.png", .z = 30});
    m_sprKiBack->addSprite({.frame = "kiRoom.png"});
    m_sprKiBg =
        addCaptionedSprite(*m_sprKiBack, {.frame = "kiBg.png", .at = {457, 18}},
                           {.text = lala::getString("F_SBOX"), .size = 54, .box = {440, 80}, .outline = {4}, .at = {286, 928}});
    m_sprKiClose = m_sprKiBack->addSprite({.frame = "kiCloseTou.png", .at = {1382, 931}, .opacity = 0});
    initGrid();
    initItemCard();
    initPopups();
}

bool ViewItemKeep::onTouchBegan(Point point) {
    if (!quitPopupShown() && browsing())
        touchKeepItem(point);
    return true;
}

// The targets are tried in order and the first match ends the touch. The item card comes first, so
// a touch it takes cannot also select a slot behind it.
void ViewItemKeep::touchKeepItem(Point point) {
    if (touchItemCard(point))
        return;
    if (m_sprKiClose->hit(point))
        return leave();
    // The current tab is left out, so touching it again neither plays the sound nor chooses it
    // afresh.
    for (const BoxTab tab : {BoxTab::All, BoxTab::Clothes, BoxTab::Rings, BoxTab::Pets})
        if (tab != m_intKiKind && m_sprKiTab[static_cast<int>(tab)]->hit(point)) {
            playEffect(sfx::Select);
            return chooseTab(tab);
        }
    if (ScrollTrack.contains(point) && m_intKiKind == BoxTab::All) {
        playEffect(sfx::Scroll);
        // The sound plays for any touch on the track, but the page is set only if it changes.
        if (const int page = pageAfterTouch(m_intKiScrollStay, point.y); page != m_intKiScrollStay)
            scrollSetKi(page);
        return;
    }
    for (const SpritePtr& lock : m_sprKiExtension)
        if (lock->visible() && lock->hit(point)) {
            playEffect(sfx::Confirm);
            return showKiExtension();
        }
    for (int slot = 0; slot < SlotsPerPage; ++slot)
        if (m_sprKiSlot[slot]->visible() && m_sprKiSlot[slot]->hit(point))
            return selectKiProduct(slot);
}

std::function<void()> ViewItemKeep::pressing(Button button) {
    return [this, button] { callbackKi(button); };
}

void ViewItemKeep::callbackKi(Button button) {
    if (quitPopupShown())
        return;
    switch (button) {
    case Button::ExpandOk: return answerExtension(true);
    case Button::ExpandCancel: return answerExtension(false);
    case Button::Equip: return equipSelected(true);
    case Button::Unequip: return equipSelected(false);
    case Button::Delete: return askToDelete();
    case Button::PopupOk: return answerPopup(true);
    case Button::PopupCancel: return answerPopup(false);
    case Button::ResultOk: return endKiOpen();
    case Button::NoticeOk: return closeKiError();
    }
}

void ViewItemKeep::leave() {
    // exchange returns the old value: false on the first press, which goes on, and true on a later
    // one, which stops here. Without it a second touch during the flash would start it over.
    if (std::exchange(m_intKiCloseLock, true))
        return;
    playEffect(sfx::Close);
    m_sprKiClose->restart(pressFlash(0.05, 0, 0.05, [this] { returnToHub(); }));
}

} // namespace shop
