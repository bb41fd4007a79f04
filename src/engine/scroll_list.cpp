/*
 * Items hang from the origin of one group, each lower by the heights before it, so scrolling moves
 * only that group. Dragging feeds scrollTo with the travel since the last touch event, and
 * drawTree clips the group to the box.
 */
#include "engine/scroll_list.h"

#include "engine/draw_list.h"

#include <algorithm>

ScrollList::ScrollList(const ScrollListSpec& spec) : m_background(sheets().frame(spec.background)), m_column(addGroup()) {
    placeAs(spec);
    setSize(spec.box);
    scrollTo(0);
}

void ScrollList::append(const NodePtr& item) {
    item->setAnchor(TopCentre);
    item->setPosition({size().width / 2, -m_columnHeight});
    m_columnHeight += item->size().height;
    m_column->addChild(item);
}

void ScrollList::scrollTo(float offset) {
    // Two items of 300 in a window of 400 allow offsets from 0 to 200; a column shorter than the
    // window stays at 0.
    m_offset = std::clamp(offset, 0.0F, std::max(0.0F, m_columnHeight - size().height));
    m_column->setPosition({0, size().height + m_offset});
}

bool ScrollList::onTouchBegan(Point point) {
    m_grabbedAt = point.y;
    return hit(point);
}

void ScrollList::onTouchMoved(Point point) {
    scrollTo(m_offset + point.y - m_grabbedAt);
    m_grabbedAt = point.y;
}

void ScrollList::drawTree(DrawList& list, const Transform& parentToScreen) {
    list.setClip(parentToScreen.apply(boundingBox()));
    Node::drawTree(list, parentToScreen);
    list.setClip(std::nullopt);
}

void ScrollList::draw(DrawList& list, const Transform& toScreen) {
    list.add(m_background->picture.get(), m_background->source, {{}, size()}, toScreen, color(), opacity());
}
