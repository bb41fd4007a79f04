// The four slots, the figure, and the right-hand panel in which rings and clothes are chosen.
#include "mother/info/view_mama_info.h"

#include <fmt/format.h>

#include <algorithm>

namespace mother {
namespace {

struct SlotPlace {
    Slot slot;
    Point at;
    const char* cursor;

    constexpr Rect touchArea() const { return {at.x + 6, at.y, 121, 121}; }
};

constexpr SlotPlace SlotPlaces[] = {
    {Slot::Ring1, {1035, 510}, "miAddTou0.png"},
    {Slot::Ring2, {1163, 510}, "miAddTou0.png"},
    {Slot::Top, {1035, 382}, "miAddTou1.png"},
    {Slot::Bottom, {1163, 382}, "miAddTou1.png"},
};

// The panel is a grid of three columns whose first place is the take-off button.
constexpr Rect TakeOffArea{1355, 676, 121, 121};
constexpr Point cellPlace(int cell) {
    return {1349 + 137 * ((cell + 1) % 3), 676 - 130 * ((cell + 1) / 3)};
}
constexpr int FirstSilentCell = 10;

void addBubbleLine(Node& bubble, const std::string& key, float size, Rect area, Color color = {242, 243, 243}) {
    bubble.addLabel({.text = lala::getString(key),
                     .size = size,
                     .box = {area.width, area.height},
                     .align = Align::Left,
                     .color = color,
                     .at = {area.x, area.y}});
}

} // namespace

void ViewMamaInfo::initEquipment() {
    const auto addHidden = [this](Point at = {}, const char* frame = "miAddTou0.png", Point anchor = BottomLeft) {
        return m_sprMiBg->addSprite({.frame = frame, .at = at, .anchor = anchor, .visible = false});
    };
    m_sprMiSlotCursor = addHidden();
    for (int i = 0; i < SlotCount; ++i)
        m_sprMiSlot[i] = addHidden(SlotPlaces[i].at);
    m_sprMiRightBg = addHidden({1285, 856}, "miPopBg.png", TopLeft);
    for (int cell = 0; cell < CellCount; ++cell)
        m_sprMiRightItem[cell] = addHidden(cellPlace(cell), "miPopSkill1.png");
    m_sprMiSelMark = addHidden({}, "miPopSelEx0.png");
    m_sprMiRightClose = addHidden({1751, 813}, "miPopCloseNor.png");
    m_figure = m_sprMiBg->addGroup();
    m_sprMiBubble = addHidden({}, "miPopSelText.png");
    drawMiSetLeft();
}

void ViewMamaInfo::drawMiSetLeft() {
    for (int i = 0; i < SlotCount; ++i) {
        const int item = wornIn(*m_infoMom, SlotPlaces[i].slot);
        m_sprMiSlot[i]->setVisible(item != 0);
        if (item != 0)
            m_sprMiSlot[i]->setFrame(iconFrame(SlotPlaces[i].slot, item));
    }
    miMamaSet();
    drawStats();
}

void ViewMamaInfo::miMamaSet() {
    m_figure->removeAllChildren();
    for (const auto& [frame, at] : figureLayers(*m_infoMom))
        m_figure->addSprite({.frame = frame, .at = at});
}

bool ViewMamaInfo::touchEquipment(Point point) {
    for (const SlotPlace& place : SlotPlaces) {
        if (!place.touchArea().contains(point))
            continue;
        playEffect(sfx::Tab);
        m_sprMiSlotCursor->setFrame(place.cursor);
        m_sprMiSlotCursor->setPosition(place.at);
        drawMiSetRight(place.slot);
        return true;
    }
    if (m_sprMiRightClose->hit(point)) {
        playEffect(sfx::Close);
        closeMiSetRight();
        return true;
    }
    if (!m_intSet)
        return false;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (!m_sprMiRightItem[cell]->hit(point))
            continue;
        if (cell < FirstSilentCell)
            playEffect(sfx::Equip);
        miRightItemSel(cell);
        return true;
    }
    if (!TakeOffArea.contains(point))
        return false;
    playEffect(sfx::TakeOff);
    takeOffChosen();
    return true;
}

void ViewMamaInfo::drawMiSetRight(Slot slot) {
    closeMiSetRight();
    m_intSet = slot;
    m_choices = choicesFor(*m_infoMom, slot);
    for (const SpritePtr& sprite : {m_sprMiSlotCursor, m_sprMiRightBg, m_sprMiRightClose})
        sprite->show();
    for (int cell = 0; cell < std::ssize(m_choices); ++cell) {
        m_sprMiRightItem[cell]->setFrame(iconFrame(slot, m_choices[cell]));
        m_sprMiRightItem[cell]->show();
        if (m_choices[cell] == wornIn(*m_infoMom, slot))
            markCell(cell);
    }
}

void ViewMamaInfo::closeMiSetRight() {
    m_intSet.reset();
    for (const SpritePtr& sprite : {m_sprMiSlotCursor, m_sprMiRightBg, m_sprMiRightClose, m_sprMiSelMark, m_sprMiBubble})
        sprite->hide();
    for (const SpritePtr& cell : m_sprMiRightItem)
        cell->hide();
}

void ViewMamaInfo::miRightItemSel(int cell) {
    if (cell >= std::ssize(m_choices))
        return;
    putOn(*m_infoMom, *m_intSet, m_choices[cell]);
    drawMiSetLeft();
    describe(m_choices[cell], cell);
    markCell(cell);
}

void ViewMamaInfo::takeOffChosen() {
    takeOff(*m_infoMom, *m_intSet);
    drawMiSetLeft();
    m_sprMiSelMark->hide();
    if (!holdsRings(*m_intSet))
        m_sprMiBubble->hide();
}

void ViewMamaInfo::markCell(int cell) {
    m_sprMiSelMark->setPosition(cellPlace(cell) - Point{16, 16});
    m_sprMiSelMark->show();
    m_sprMiSelMark->restart(animate(numbered("miPopSelEx{}.png", 0, 1), 0.5));
}

void ViewMamaInfo::describe(int item, int cell) {
    Sprite& bubble = *m_sprMiBubble;
    bubble.setPosition(cellPlace(cell) + Point{13, 90});
    bubble.show();
    bubble.removeAllChildren();
    if (isKorean()) {
        bubble.addSprite({.frame = koreanDescriptionFrame(*m_intSet, item)});
        return;
    }
    const bool ring = holdsRings(*m_intSet);
    addBubbleLine(bubble, fmt::format("F_TITLE_{}{}", ring ? "SKILL" : "SKIN", item), 18, {13, 119, 256, 20}, {124, 207, 238});
    if (ring) {
        addBubbleLine(bubble, fmt::format("F_BRIEF_SKILL{}", item), 18, {21, 24, 240, 80});
    } else {
        addBubbleLine(bubble, fmt::format("F_BRIEF_SKIN{}_1", item), 17, {13, 63, 256, 56});
        addBubbleLine(bubble, fmt::format("F_BRIEF_SKIN{}_2", item), 15, {13, 4, 256, 60});
    }
}

} // namespace mother
