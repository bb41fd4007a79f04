// What the current tab shows: its cards or item buttons, and the selected product's details.
#include "shop/colors.h"
#include "shop/item_shop/tabs.h"
#include "shop/item_shop/view_item_shop.h"

#include <fmt/format.h>

namespace shop {
namespace {

// Four places in the upper row and three in the lower, 267 apart. A tab shown as slots can have at
// most RING_COUNT products, since `drawSlots` goes no further.
constexpr Point SlotPlaces[RING_COUNT] = {{666, 483}, {933, 483}, {1200, 483}, {1467, 483}, {666, 219}, {933, 219}, {1200, 219}};
constexpr Point SlotPriceOffset{226, 24};
constexpr Point CardPriceOffset{118, -224}; // From the card's centre.

// With the anchor at the bottom right, a longer price grows to the left. Its z of 2 keeps it above
// the highlight at 1, which on the money tab is a whole card picture.
LabelPtr addPriceLabel(Node& shelf, float size, Point at = {}) {
    return shelf.addLabel({.koreanFont = Font37T, .size = size, .color = PaleGold, .at = at, .anchor = BottomRight, .z = 2});
}

// Cards and detail pictures have their name plate along the top.
void showNamed(Sprite& picture, const std::string& frame, const std::string& nameKey) {
    // The same sprite is redrawn many times, so the old caption goes first, or captions would pile
    // up.
    picture.removeAllChildren();
    // The frame is set before the caption, whose place comes from the picture's size: 300 by 400
    // puts it at (150, 350).
    picture.setFrame(localFrame(frame));
    addCaption(picture, {.text = lala::getString(nameKey),
                         .size = 30,
                         .box = {270, 72},
                         .color = Ivory,
                         .outline = {2},
                         .lineSpacing = -6,
                         .at = {picture.size().width / 2, picture.size().height - 50},
                         .anchor = Centre});
}

void write(Label& label, bool shown, const std::string& text) {
    label.setVisible(shown && !text.empty());
    label.setText(text);
}

} // namespace

// Creates the nodes once, under the background. Cards, their prices and the highlights get their
// frames, texts and places later from the draw methods, while the slots already have fixed places.
void ViewItemShop::initShelves() {
    m_cardShelf = m_sprIsBg->addGroup();
    for (int card = 0; card < CardWindow::Cards; ++card) {
        m_sprIsCard[card] = m_cardShelf->addSprite({.anchor = Centre});
        m_lbIsPrice[card] = addPriceLabel(*m_cardShelf, 44);
    }
    m_sprIsCardSel = m_cardShelf->addSprite({.anchor = Centre, .z = 1});
    const auto addArrow = [this](Point at, bool flipped) {
        // Each arrow is two sprites in one place. The second starts transparent, and `drawCards`
        // changes the opacity of the first alone.
        return Arrow{m_cardShelf->addSprite({.frame = "isArrowNor.png", .at = at, .z = 3, .flipped = flipped}),
                     m_cardShelf->addSprite({.frame = "isArrowTou.png", .at = at, .z = 3, .opacity = 0, .flipped = flipped})};
    };
    m_arrowLeft = addArrow({576, 440}, true);
    m_arrowRight = addArrow({1672, 440}, false);

    m_slotShelf = m_sprIsBg->addGroup();
    for (int slot = 0; slot < RING_COUNT; ++slot) {
        m_sprIsSlot[slot] = m_slotShelf->addSprite({.at = SlotPlaces[slot]});
        m_lbIsSlotPrice[slot] = addPriceLabel(*m_slotShelf, 36, SlotPlaces[slot] + SlotPriceOffset);
    }
    m_sprIsSlotSel = m_slotShelf->addSprite({.z = 1});
}

// Labels of different tabs overlap here, such as the name at y 290 and the third detail at 288;
// `drawDetailPanel` decides which are seen.
void ViewItemShop::initDetailPanel() {
    const auto addText = [this](const char* font, float size, Size box, Color color, Point at) {
        return m_sprIsBg->addLabel(
            {.koreanFont = font, .size = size, .box = box, .color = color, .lineSpacing = byLanguage(0.F, -6.F), .at = at});
    };
    m_sprIsInfoImg = m_sprIsBg->addSprite({.at = {215, 400}});
    m_lbIsInfoName = addText(FontDaum, 42, {320, 70}, DuskyGold, {215, 290});
    m_lbIsInfoText = addText(FontDaum, 34, {320, 56}, DuskyGold, {215, 228});
    m_lbIsSlotText = addText(FontDaum, 32, {320, 220}, DuskyGold, {215, 170});
    m_lbIsDetail1 = addText(Font4, byLanguage(34.F, 32.F), {336, 84}, Yellow, {207, 652});
    m_lbIsDetail2 = addText(Font4, 30, {282, 170}, White, {234, 460});
    m_lbIsDetail3 = addText(Font4, 30, {282, 160}, DuskyGold, {234, 288});
    m_lbIsMainOnly = addText(Font4, 26, {320, 70}, Mint, {215, 196});
}

// The tab, the window and the slot selection are all reset before anything is drawn, because
// drawing reads them. A selection kept from the clothes, say row 15, would index far past the two
// pets.
void ViewItemShop::changeTitleItemShop(ShopTab tab) {
    m_intIsTitleKey = tab;
    m_window = {.m_intIsListMax = static_cast<int>(productsOf(tab).size())};
    m_intIsSlotSel = 0;
    m_sprIsTitle->setFrame(localFrame(fmt::format("isBtnTitle{}.png", numberOf(tab))));
    m_sprIsTitle->setPosition({layoutOf(tab).imageX, TabImageY});
    m_cardShelf->setVisible(!showsSlots());
    m_slotShelf->setVisible(showsSlots());
    changeProductItemShop();
}

void ViewItemShop::changeProductItemShop() {
    if (showsSlots())
        drawSlots();
    else
        drawCards();
    drawDetailPanel();
}

void ViewItemShop::drawCards() {
    const auto products = productsOf(m_intIsTitleKey);
    const auto& centres = layoutOf(m_intIsTitleKey).cardCentres;
    for (int card = 0; card < CardWindow::Cards; ++card) {
        const int row = m_window.m_intIsListFirst + card;
        // Pets have only two products, so their third card and its price are hidden.
        const bool stocked = row < std::ssize(products);
        m_sprIsCard[card]->setVisible(stocked);
        m_lbIsPrice[card]->setVisible(stocked);
        if (!stocked)
            continue;
        const ProductLook look = lookOf(m_intIsTitleKey, row);
        showNamed(*m_sprIsCard[card], look.frame, look.captionKey);
        m_sprIsCard[card]->setPosition(centres[card]);
        m_lbIsPrice[card]->setText(priceText(products[row].price));
        m_lbIsPrice[card]->setPosition(centres[card] + CardPriceOffset);
    }
    // The window stops with its last card on the last product: with 16 clothes the right arrow
    // goes at first row 13, since 13 + 3 is not below 16.
    m_arrowLeft.normal->setOpacity(m_window.canScrollLeft() ? Opaque : 0);
    m_arrowRight.normal->setOpacity(m_window.canScrollRight() ? Opaque : 0);

    // A money card's highlight is a lit copy of it; the others are only a rim.
    const ProductLook selected = lookOf(m_intIsTitleKey, selectedRow());
    if (m_intIsTitleKey == ShopTab::Money) {
        showNamed(*m_sprIsCardSel, selected.highlight, selected.captionKey);
    } else {
        // After the money tab the sprite still holds its caption, which would otherwise stay with
        // the rim.
        m_sprIsCardSel->removeAllChildren();
        m_sprIsCardSel->setFrame(selected.highlight);
    }
    // The index is the card's place in the window, so the selected row must be one of the three
    // shown: first row 4 with row 6 selected gives card 2.
    m_sprIsCardSel->setPosition(centres[selectedRow() - m_window.m_intIsListFirst]);
}

void ViewItemShop::drawSlots() {
    const auto products = productsOf(m_intIsTitleKey);
    for (int slot = 0; slot < RING_COUNT; ++slot) {
        const bool stocked = slot < std::ssize(products);
        m_sprIsSlot[slot]->setVisible(stocked);
        m_lbIsSlotPrice[slot]->setVisible(stocked);
        if (!stocked)
            continue;
        m_sprIsSlot[slot]->setFrame(lookOf(m_intIsTitleKey, slot).frame);
        m_lbIsSlotPrice[slot]->setText(priceText(products[slot].price));
    }
    // The slot number serves both as product row and as place, so it must be below the tab's
    // product count.
    m_sprIsSlotSel->setFrame(lookOf(m_intIsTitleKey, m_intIsSlotSel).highlight);
    m_sprIsSlotSel->setPosition(SlotPlaces[m_intIsSlotSel]);
}

// Writes every label on each call, shown or not, so that nothing is left over from the previous
// tab.
void ViewItemShop::drawDetailPanel() {
    const ProductLook look = lookOf(m_intIsTitleKey, selectedRow());
    const bool pictured = !look.picture.empty();
    m_sprIsInfoImg->setVisible(pictured);
    if (pictured)
        showNamed(*m_sprIsInfoImg, look.picture, look.captionKey);

    write(*m_lbIsInfoName, m_intIsTitleKey == ShopTab::Money, look.texts[0]);
    write(*m_lbIsInfoText, m_intIsTitleKey == ShopTab::Money, look.texts[1]);
    write(*m_lbIsSlotText, showsSlots(), look.texts[0]);
    write(*m_lbIsDetail1, !pictured, lala::getString(look.nameKey));
    write(*m_lbIsDetail2, !pictured, look.texts[0]);
    write(*m_lbIsDetail3, !pictured, look.texts[1]);
    write(*m_lbIsMainOnly, m_intIsTitleKey == ShopTab::Pets, lala::getString("F_MAIN_POPUP12"));

    // A lone text takes the room of both.
    const bool lone = look.texts[1].empty();
    // The labels are reused, so both cases set every value. Alone, the second label is centred on
    // y 430 and 380 high, from 240 to 620; with a third below it, it stands on 460 and ends at
    // 630.
    m_lbIsDetail1->setPosition({207, lone ? 632 : 652});
    m_lbIsDetail2->setPosition({234, lone ? 430 : 460});
    m_lbIsDetail2->setAnchor(lone ? MiddleLeft : BottomLeft);
    m_lbIsDetail2->setBox({282, lone ? 380 : 170});
}

} // namespace shop
