#pragma once

#include "engine/engine.h"

// What the desktop shows in place of a rewarded video: a card over the game, which stands still meanwhile.
// It has a clock and input of its own, since the game's are stopped.
class VideoCard {
public:
    explicit VideoCard(std::function<void(int code)> done);

    void advance(double seconds);
    void draw(DrawList& list) const { m_root->drawTree(list, {}); }
    Input& input() { return m_input; }
    bool finished() const { return !m_done; }

private:
    void finish(int code);

    std::function<void(int)> m_done;
    ScenePtr m_root = std::make_shared<Scene>();
    SpritePtr m_picture;
    ProgressPtr m_bar;
    Input m_input;
    double m_elapsed = 0;
};
