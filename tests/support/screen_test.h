#pragma once

#include "engine/engine.h"
#include "support/core_test.h"
#include "ui/gsprite_view.h"

#include <algorithm>
#include <cmath>

/// A new device with the real art and the toolkit, for screens that a test runs without the application shell.
class ScreenTest : public CoreTest {
protected:
    ScreenTest() {
        data().m_gspriteView = GspriteView::getInstance();
        data().m_gspriteView->commonFile2();
    }

    static void enter(ScenePtr scene) {
        director().switchTo(std::move(scene));
        director().frame(FrameSeconds);
    }

    static void wait(double seconds) {
        for (long frames = std::lround(seconds / FrameSeconds); frames > 0; --frames)
            director().frame(FrameSeconds);
    }

    /// A touch, and time for the button to finish its flash.
    static void tap(Point point) {
        director().input().touchDown(point);
        director().input().touchUp(point);
        wait(0.4);
    }

    /// Whether a label with exactly this text, or a sprite with this frame, is visible.
    static bool shows(const std::string& what, const Node& node = *director().scene()) {
        if (!node.visible())
            return false;
        const auto* label = dynamic_cast<const Label*>(&node);
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        return (label && label->text() == what) || (sprite && sprite->frameName() == what) ||
               std::ranges::any_of(node.children(), [&](const NodePtr& child) { return shows(what, *child); });
    }
};
