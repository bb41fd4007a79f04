#pragma once

#include "engine/engine.h"
#include "engine/store.h"

// Tells the player of trouble with her files, over the game, until she clicks or presses the back key.
// The game draws it itself because many desktops have no message box that SDL can use.
class NoticeCard {
public:
    explicit NoticeCard(const Store::Trouble& trouble);

    void advance() { m_input.deliver(); }
    void draw(DrawList& list) const { m_root->drawTree(list, {}); }
    const Node& root() const { return *m_root; }
    Input& input() { return m_input; }
    void dismiss() { m_root->read = true; }
    bool finished() const { return m_root->read; }

private:
    struct Root : Scene {
        void onTouchEnded(Point) override { read = true; }
        void onKeyReleased(Key) override { read = true; }
        bool read = false;
    };

    std::shared_ptr<Root> m_root = std::make_shared<Root>();
    Input m_input;
};
