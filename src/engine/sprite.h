#pragma once

#include "engine/node.h"
#include "engine/sheets.h"

class Sprite : public Node {
public:
    explicit Sprite(const SpriteSpec& spec);

    // Changes the size at once; anchor, position, flip and children stay.
    void setFrame(const std::string& name);
    void setFrame(FramePtr frame);
    const std::string& frameName() const { return m_frame->name; }
    bool flipped() const { return m_flipped; }
    // Mirrors the picture inside its box, but not the children.
    void setFlipped(bool flipped) { m_flipped = flipped; }

protected:
    void draw(DrawList& list, const Transform& toScreen) override;
    void drawUnseen(DrawList& list) const override;

private:
    FramePtr m_frame;
    bool m_flipped;
};

// A picture of which only a percentage shows.
class Progress : public Node {
public:
    explicit Progress(const ProgressSpec& spec);

    void setFrame(const std::string& name);
    const std::string& frameName() const { return m_frame->name; }
    float percent() const { return m_percent; }
    // Held within 0 to 100.
    void setPercent(float percent);

protected:
    void draw(DrawList& list, const Transform& toScreen) override;

private:
    FramePtr m_frame;
    Fill m_fill;
    float m_percent = 0;
};
