#pragma once

#include "business/feature.h"

namespace business {

// Hands each touch to the feature that the mode and the place call for.
struct Touches : Feature<Touches> {
    void touchBegan(Point point);
    void touchMoved(Point point);
    void touchEnded(Point point);

private:
    void gameTouchBegan(Point point);
    // Whether the touch fell on one of their things.
    bool touchButtons(Point point);
    bool touchStall(Point point);

    Point m_lastTouch;
};

} // namespace business
