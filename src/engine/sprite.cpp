/*
 * Both nodes hold one shared frame and take its untrimmed size as their own. They use the frame
 * unchecked, so it must never be null, which lookups by name ensure. Progress adds the full quad
 * first, then narrows the returned one by a clip or a sweep.
 */
#include "engine/sprite.h"

#include "engine/draw_list.h"

#include <algorithm>

Sprite::Sprite(const SpriteSpec& spec) : m_flipped(spec.flipped) {
    placeAs(spec);
    setFrame(spec.frame);
}

void Sprite::setFrame(const std::string& name) {
    setFrame(sheets().frame(name));
}

void Sprite::setFrame(FramePtr frame) {
    m_frame = std::move(frame);
    setSize(m_frame->size);
}

void Sprite::draw(DrawList& list, const Transform& toScreen) {
    // Maps x to width - x before toScreen applies: in a frame 100 wide, 20 becomes 80, still
    // inside the box.
    const Transform mirror{{-1, 1}, {m_frame->size.width, 0}};
    list.add(*m_frame, m_flipped ? toScreen.after(mirror) : toScreen, color(), opacity());
}

void Sprite::drawUnseen(DrawList& list) const {
    list.addUnseen(m_frame->picture.get());
}

Progress::Progress(const ProgressSpec& spec) : m_fill(spec.fill) {
    placeAs(spec);
    setFrame(spec.frame);
    setPercent(spec.percent);
}

void Progress::setFrame(const std::string& name) {
    m_frame = sheets().frame(name);
    setSize(m_frame->size);
}

void Progress::setPercent(float percent) {
    m_percent = percent > 0 ? std::min(percent, 100.0F) : 0; // Also catches the NaN of 0 out of 0.
}

void Progress::draw(DrawList& list, const Transform& toScreen) {
    Quad* quad = m_percent > 0 ? list.add(*m_frame, toScreen, color(), opacity()) : nullptr;
    if (!quad || m_percent >= 100)
        return;
    const auto [width, height] = m_frame->size;
    // The share is of the untrimmed size: at 25 percent, a frame 200 wide shows 0 to 50 from the
    // left, or 150 to 200 from the right.
    const float share = m_percent / 100;
    const Point centre = toScreen.apply(Point{width / 2, height / 2});
    switch (m_fill) {
    case Fill::FromLeft: quad->clip = toScreen.apply(Rect{0, 0, width * share, height}); break;
    case Fill::FromRight: quad->clip = toScreen.apply(Rect{width * (1 - share), 0, width * share, height}); break;
    case Fill::FromBottom: quad->clip = toScreen.apply(Rect{0, 0, width, height * share}); break;
    case Fill::FromTop: quad->clip = toScreen.apply(Rect{0, height * (1 - share), width, height * share}); break;
    case Fill::Clockwise: quad->sweep = Sweep{centre, share}; break;
    // The sign of the share carries the direction.
    case Fill::CounterClockwise: quad->sweep = Sweep{centre, -share}; break;
    }
}
