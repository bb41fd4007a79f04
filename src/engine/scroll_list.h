#pragma once

#include "engine/node.h"
#include "engine/sheets.h"

// A column of items that is dragged or wheeled up and down behind a window.
class ScrollList : public Node {
public:
    explicit ScrollList(const ScrollListSpec& spec);

    // Stacks an item, by its size, under the earlier ones.
    void append(const NodePtr& item);
    float offset() const { return m_offset; }
    // How far the top of the column lies above the window; held within the column.
    void scrollTo(float offset);

    bool onTouchBegan(Point point) override;
    void onTouchMoved(Point point) override;
    void drawTree(DrawList& list, const Transform& parentToScreen) override;

protected:
    void draw(DrawList& list, const Transform& toScreen) override;

private:
    FramePtr m_background;
    NodePtr m_column;
    float m_columnHeight = 0;
    float m_offset = 0;
    float m_grabbedAt = 0;
};
