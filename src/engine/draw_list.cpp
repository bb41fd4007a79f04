/*
 * Turns drawing requests into quads on the screen, dropping those without a picture, without area
 * or wholly off the screen.
 */
#include "engine/draw_list.h"

#include "engine/sheets.h"

Quad* DrawList::add(Picture* picture, const Rect& source, const Rect& drawn, const Transform& toScreen, Color color,
                    int opacity) {
    const Rect target = toScreen.apply(drawn);
    if (!picture || target.width <= 0 || target.height <= 0 || !target.overlaps({{}, ScreenSize}))
        return nullptr;
    // Points into the vector, so a later add() may invalidate it.
    return &m_quads.emplace_back(
        Quad{picture, source, target, color, opacity, toScreen.scale.x < 0, toScreen.scale.y < 0, m_clip});
}

Quad* DrawList::add(const Frame& frame, const Transform& toScreen, Color color, int opacity) {
    return add(frame.picture.get(), frame.source, frame.drawn, toScreen, color, opacity);
}
