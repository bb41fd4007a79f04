// The selected entry: its card, and the equip, unequip and delete buttons.
#include "shop/colors.h"
#include "shop/storage/item_look.h"
#include "shop/storage/view_item_keep.h"

namespace shop {
namespace {
constexpr Point CardOffset{0, 85};
constexpr float CardTailHeight = 26;
} // namespace

void ViewItemKeep::initItemCard() {
    // Under the tabs, where no item card can cover it.
    addCaptionedMenu(
        *m_sprKiBg,
        {.normal = "kiDeleteNor.png", .pressed = "kiDeleteTou.png", .at = {-172, 92}, .onPress = pressing(Button::Delete)},
        {.text = lala::getString("F_KEEP_DEL"), .size = 28, .box = {136, 40}, .outline = {2}, .at = {12, 20}});

    m_sprKiSelFrame = m_sprKiBack->addSprite({.frame = "kiItemTou.png", .visible = false});
    m_sprKiPopup = m_sprKiBack->addSprite({.visible = false});
    m_cardText = m_sprKiPopup->addGroup();
    const auto addButton = [this](const char* normal, const char* pressed, const char* captionKey, Button button) {
        return addCaptionedMenu(
            *m_sprKiPopup, {.normal = normal, .pressed = pressed, .at = {232, 36}, .onPress = pressing(button)},
            {.text = lala::getString(captionKey), .size = 28, .box = {140, 40}, .outline = {2}, .at = {10, 10}});
    };
    m_menuKiMount = addButton("kiKeepPopBtnNor1.png", "kiKeepPopBtnTou1.png", "F_KEEP_MOUNT", Button::Equip);
    m_menuKiUnmount = addButton("kiKeepPopBtnNor2.png", "kiKeepPopBtnTou2.png", "KEEP_UNMOUNT", Button::Unequip);
}

void ViewItemKeep::selectKiProduct(int slot) {
    m_intKiSelProduct = slot;
    m_sprKiSelFrame->setPosition(m_sprKiSlot[slot]->position());
    m_sprKiSelFrame->show();
    const int kind = selectedKind();
    if (isPackage(kind) || isCardPack(kind)) {
        m_sprKiPopup->hide();
        return startOpening(kind);
    }
    playEffect(sfx::Select);
    showItemCard(kind);
}

void ViewItemKeep::showItemCard(int kind) {
    const ItemLook look = lookOfItem(kind);
    const bool decoration = isDecoration(kind);
    m_sprKiPopup->setFrame(isKorean() && decoration ? look.koreanCard : localFrame("kiPopup1.png"));
    m_sprKiPopup->setPosition(m_sprKiSelFrame->position() + CardOffset);
    m_sprKiPopup->show();
    showEquipButton(kind);

    m_cardText->removeAllChildren();
    if (isKorean()) {
        if (!decoration)
            m_cardText->addSprite({.frame = look.koreanCard, .at = {210, 111}, .anchor = Centre});
        return;
    }
    const auto write = [this](const std::string& key, float size, Color color, Rect area) {
        m_cardText->addLabel({.text = lala::getString(key),
                              .size = size,
                              .box = {area.width, area.height},
                              .color = color,
                              .lineSpacing = -4,
                              .at = {area.x, area.y}});
    };
    write(look.titleKey, 28, Yellow, {18, 148, 384, 40});
    if (look.noteKey.empty())
        return write(look.textKey, 26, White, {18, 34, 384, 112});
    write(look.textKey, 22, White, {18, 94, 384, 54});
    if (decoration)
        return write(look.noteKey, 20, Mint, {18, 36, 214, 44}); // Beside the equip button.
    write(look.noteKey, 22, DuskyGold, {18, 32, 384, 56});
}

// The card hides other slots, and a touch on one of those could open a package. It only puts the card away.
bool ViewItemKeep::touchItemCard(Point point) {
    if (!m_sprKiPopup->visible() || !m_sprKiPopup->hit(point) || point.y < m_sprKiPopup->position().y + CardTailHeight)
        return false;
    m_sprKiPopup->hide();
    return true;
}

void ViewItemKeep::showEquipButton(int kind) {
    const bool equipped = m_infoMom->checkMain(kind) != 0;
    m_menuKiMount->setVisible(isDecoration(kind) && !equipped);
    m_menuKiUnmount->setVisible(equipped);
}

void ViewItemKeep::equipSelected(bool equip) {
    if (!browsing())
        return;
    const int kind = selectedKind();
    playEffect(equip ? sfx::Tab : sfx::Unequip);
    if (equip) {
        m_infoMom->setMain(kind);
        setKiText(m_intKiSelProduct);
    } else {
        m_infoMom->removeMain(kind);
        m_sprKiSlot[m_intKiSelProduct]->removeAllChildren();
    }
    showEquipButton(kind);
}

void ViewItemKeep::askToDelete() {
    playEffect(sfx::TakeFood);
    if (!browsing() || !m_sprKiSelFrame->visible())
        return;
    const int kind = selectedKind();
    if (isPackage(kind) || isCardPack(kind))
        return m_sprKiSelFrame->hide();
    showKiPopup(isKeepsake(kind) ? Popup::CannotDelete : Popup::ConfirmDelete);
}

} // namespace shop
