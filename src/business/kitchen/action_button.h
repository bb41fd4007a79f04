#pragma once

#include "engine/sprite.h"

namespace business {

// A button of the stall that stays down while its mode is on. The scene's touch dispatch tests it.
class ActionButton {
public:
    ActionButton() = default;
    // `stem` + "N.png", "T.png" and "P.png" are the Korean frames: up, half-way and down.
    ActionButton(Node& parent, std::string stem, Point topLeft, LabelSpec caption);

    bool hit(Point point) const { return m_sprite->hit(point); }
    Rect box() const { return m_sprite->boundingBox(); }
    void setVisible(bool visible) { m_sprite->setVisible(visible); }
    void press();
    void release();
    // Up at once.
    void reset();

private:
    std::string frame(char look) const;

    std::string m_stem;
    SpritePtr m_sprite;
};

} // namespace business
