#pragma once

#include "engine/geometry.h"

#include <optional>
#include <vector>

class Picture;
struct Frame;

// The share of a clock face that shows, from twelve o'clock.
struct Sweep {
    Point centre;    // On the screen.
    float turns = 0; // Negative: counter-clockwise.
};

struct Quad {
    Picture* picture = nullptr;
    Rect source; // Pixels from the picture's top left.
    Rect target; // On the screen.
    Color color;
    int opacity = Opaque;
    bool flipX = false;
    bool flipY = false;
    std::optional<Rect> clip{};
    std::optional<Sweep> sweep{};
};

// What one frame shows, back to front. Nodes write it and the renderer plays it, so neither knows the other.
class DrawList {
public:
    // Returns the new quad, or null when there is nothing to see. `drawn` is in the node's own space.
    Quad* add(Picture* picture, const Rect& source, const Rect& drawn, const Transform& toScreen, Color color, int opacity);
    Quad* add(const Frame& frame, const Transform& toScreen, Color color, int opacity);

    // The picture of something on the stage that shows nothing for now, such as what is about to fade in.
    void addUnseen(Picture* picture) {
        if (picture)
            m_unseen.push_back(picture);
    }

    // Cuts off what is added from now on.
    void setClip(std::optional<Rect> clip) { m_clip = clip; }
    void clear() {
        m_quads.clear();
        m_unseen.clear();
    }
    const std::vector<Quad>& quads() const { return m_quads; }
    const std::vector<Picture*>& unseen() const { return m_unseen; }

private:
    std::vector<Quad> m_quads;
    std::vector<Picture*> m_unseen;
    std::optional<Rect> m_clip;
};
