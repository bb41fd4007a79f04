// The tabs, pages, slots and locks.
#include "shop/colors.h"
#include "shop/storage/item_look.h"
#include "shop/storage/view_item_keep.h"

#include <fmt/format.h>

namespace shop {
namespace {

struct TabLook {
    const char* stem;
    const char* captionKey;
    float y;
};

// In the order of BoxTab, because drawTabs compares the row's index with the enum's value. The
// kiSkill row is therefore the Rings tab.
constexpr TabLook TabLooks[] = {{"kiAll", "F_KEEP_ALL", 701},
                                {"kiCloth", "F_KEEP_SKIN", 577},
                                {"kiSkill", "F_KEEP_SKILL", 455},
                                {"kiPat", "F_KEEP_PET", 333}};

// Measured on the box's background.
constexpr int ColumnX[BoxColumns] = {86, 255, 424, 593, 762};
// From the top row down, as y grows upwards.
constexpr int RowY[] = {614, 440, 266, 92};
// One height of the scroll thumb for each page, so pages run from 0 to 2.
constexpr int ThumbY[] = {392, 236, 75};

constexpr Size SlotSize{163, 164};

} // namespace

// Creates the sprites once and leaves the slots hidden. Later redraws change these same sprites
// instead of adding new ones, so m_sprKiBack and m_sprKiBg must exist before this runs.
void ViewItemKeep::initGrid() {
    for (std::size_t tab = 0; tab < m_sprKiTab.size(); ++tab)
        m_sprKiTab[tab] = m_sprKiBack->addSprite({.at = {263, TabLooks[tab].y}});
    // The columns and rows are measured on m_sprKiBg, but the slots are children of m_sprKiBack,
    // hence the added position. Slot 7 is column 2 of row 1, which gives {424, 440} before that
    // shift.
    const auto placeOf = [this](int slot) {
        return m_sprKiBg->position() + Point{ColumnX[slot % BoxColumns], RowY[slot / BoxColumns]};
    };
    for (int slot = 0; slot < SlotsPerPage; ++slot)
        m_sprKiSlot[slot] = m_sprKiBack->addSprite({.at = placeOf(slot), .visible = false});
    // One lock for each half page, at the left end of the half's second row: slot 5 for the upper
    // half and slot 15 for the lower.
    m_sprKiExtension = {m_sprKiBack->addSprite({.frame = "kiExtensionNor.png", .at = placeOf(BoxColumns)}),
                        m_sprKiBack->addSprite({.frame = "kiExtensionNor.png", .at = placeOf(3 * BoxColumns)})};
    m_sprKiScrollBar = m_sprKiBg->addSprite({.frame = "kiScrollBar.png"});

    addCaption(*m_sprKiBg,
               {.text = lala::getString("F_KEEP_HOLD"), .size = 32, .box = {170, 52}, .color = PaleGold, .at = {316, 814}});
    const auto addCount = [this](Align align, Point at) {
        return m_sprKiBg->addLabel({.koreanFont = Font37T, .size = 40, .box = {76, 52}, .align = align, .at = at});
    };
    m_lbKiCount = addCount(Align::Right, {496, 814});
    m_lbKiMax = addCount(Align::Left, {608, 814});
}

// The kind is set first, as both calls after it read it. The page goes back to 0 because another
// tab's list can be shorter.
void ViewItemKeep::chooseTab(BoxTab tab) {
    m_intKiKind = tab;
    drawTabs();
    scrollSetKi(0);
}

void ViewItemKeep::drawTabs() {
    for (int tab = 0; const TabLook& look : TabLooks) {
        const bool chosen = tab == static_cast<int>(m_intKiKind);
        const int indent = chosen ? 0 : 48; // The chosen tab sticks out further.
        // The counter moves on here, so chosen has to be worked out above this line.
        Sprite& image = *m_sprKiTab[tab++];
        // Without this, each redraw would lay another caption over the old one.
        image.removeAllChildren();
        image.setFrame(localFrame(fmt::format("{}{}.png", look.stem, chosen ? "Tou" : "Nor")));
        addCaption(image, {.text = lala::getString(look.captionKey),
                           .size = 26,
                           .box = {194 - indent, 38},
                           .outline = {2},
                           .at = {indent, 12}});
    }
}

// The page must be 0 to 2, since it indexes ThumbY. Calling this with the current page refreshes
// the locks and the items, as is done after an expansion. With 30 places, page 1 shows the lock on
// its lower half alone, because that half starts at place 30.
void ViewItemKeep::scrollSetKi(int page) {
    m_intKiScrollStay = page;
    m_sprKiScrollBar->setPosition({992, ThumbY[page]});
    for (const int half : {0, 1})
        m_sprKiExtension[half]->setVisible(isLocked(m_infoMom->m_intKeepMaxNum, page, half));
    drawKeepItem();
}

// Slot 3 of page 1 is index 23. Past the end of the list the result is an empty item with kind 0,
// so callers need no bounds check.
KiItem ViewItemKeep::itemAt(int slot) const {
    const int index = m_intKiScrollStay * SlotsPerPage + slot;
    return index < std::ssize(m_kiItems) ? m_kiItems[index] : KiItem{};
}

// Reads the list afresh, since opening or deleting an item can shift the ones behind it. For the
// same reason the card and the selection frame are hidden and the selected slot returns to 0. The
// count shown is for the whole box, not for the chosen tab.
void ViewItemKeep::drawKeepItem() {
    m_kiItems = keptItems(*m_infoMom, m_intKiKind);
    m_sprKiPopup->hide();
    m_sprKiSelFrame->hide();
    m_intKiSelProduct = 0;
    m_lbKiCount->setText(std::to_string(m_infoMom->m_intKeepNum));
    m_lbKiMax->setText(std::to_string(m_infoMom->m_intKeepMaxNum));

    for (int slot = 0; slot < SlotsPerPage; ++slot) {
        const auto [kind, count] = itemAt(slot);
        Sprite& image = *m_sprKiSlot[slot];
        // Slot sprites are reused, so the package tag, the potion count or the equipped mark of
        // the previous item has to go first.
        image.removeAllChildren();
        image.setVisible(kind != 0);
        if (kind == 0)
            continue;
        image.setFrame(lookOfItem(kind).icon);
        if (isPackage(kind)) // A touch opens it, so the player must be able to tell which one it is.
            image.addSprite({.frame = fmt::format("kiPackageTag{}.png", kind)});
        if (isPotion(kind))
            image.addLabel({.text = std::to_string(count),
                            .koreanFont = Font37T,
                            .size = 50,
                            .box = {SlotSize.width, 66},
                            .align = Align::Right,
                            .color = PaleGold,
                            .outline = {4},
                            .at = {SlotSize.width, 0},
                            .anchor = BottomRight});
        if (m_infoMom->checkMain(kind) != 0)
            setKiText(slot);
    }
}

// Adds the mark without looking for an earlier one. drawKeepItem clears the slot beforehand, and
// equipSelected relies on the equip button being hidden for an item already equipped.
void ViewItemKeep::setKiText(int slot) {
    m_sprKiSlot[slot]->addSprite({.frame = "kiItemTouEx.png"});
    m_sprKiSlot[slot]->addLabel({.text = lala::getString("KEEP_MOUNTED"),
                                 .koreanFont = Font1,
                                 .size = byLanguage(38.F, 26.F),
                                 .box = {143, 46},
                                 .color = {180, 255, 125},
                                 .outline = {1},
                                 .at = {10, 59}});
}

} // namespace shop
