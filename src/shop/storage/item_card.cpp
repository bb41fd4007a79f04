// The selected entry: its card, and the equip, unequip and delete buttons.
#include "shop/colors.h"
#include "shop/storage/item_look.h"
#include "shop/storage/view_item_keep.h"

#include <algorithm>

namespace shop {
namespace {
constexpr Point CardOffset{0, 85};
constexpr float CardTailHeight = 26;

// Every line stands inside the card's gold frame, which runs 38 points above the tail's tip and 12 below the top.
// The title keeps a little more room above it for the tall letters of some scripts.
constexpr Rect TitleArea{18, 142, 384, 36};
constexpr Rect TextArea{18, 92, 384, 50};
constexpr Rect NoteArea{18, 42, 384, 50};
constexpr Rect WholeTextArea{18, 42, 384, 100}; // A text without a note takes the note's place too.
constexpr Rect DecorationTextArea{18, 98, 384, 44};
constexpr Rect HubNoteArea{18, 42, 210, 50}; // Beside the equip button.
constexpr Point EquipButtonAt{232, 40};

// The Korean texts are broken for the mother's narrow bubbles; the card is wide enough to wrap them itself.
std::string cardText(const std::string& key) {
    std::string text = lala::getString(key);
    if (isKorean())
        std::ranges::replace(text, '\n', ' ');
    return text;
}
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
            *m_sprKiPopup, {.normal = normal, .pressed = pressed, .at = EquipButtonAt, .onPress = pressing(button)},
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
    // A decoration's Korean card is one picture, words and all, drawn as the other languages' cards are laid out.
    const bool wholePicture = isKorean() && isDecoration(kind);
    m_sprKiPopup->setFrame(wholePicture ? look.koreanCard : localFrame("kiPopup1.png"));
    m_sprKiPopup->setPosition(m_sprKiSelFrame->position() + CardOffset);
    m_sprKiPopup->show();
    showEquipButton(kind);

    m_cardText->removeAllChildren();
    if (wholePicture)
        return;
    const auto write = [this](const std::string& key, float size, Color color, Rect area) {
        m_cardText->addLabel({.text = cardText(key),
                              .koreanFont = Font37T,
                              .size = size,
                              .box = {area.width, area.height},
                              .color = color,
                              .lineSpacing = -4,
                              .at = {area.x, area.y}});
    };
    write(look.titleKey, 28, Yellow, TitleArea);
    if (look.noteKey.empty())
        return write(look.textKey, 26, White, WholeTextArea);
    if (isDecoration(kind)) {
        write(look.textKey, 22, White, DecorationTextArea);
        return write(look.noteKey, 20, Mint, HubNoteArea);
    }
    write(look.textKey, 22, White, TextArea);
    write(look.noteKey, 22, DuskyGold, NoteArea);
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
