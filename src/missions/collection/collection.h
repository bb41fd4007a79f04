#pragma once

#include "missions/feature.h"
#include "missions/mission_rules.h"

namespace missions {

// The story collection: two pages of photographs, each of which replays a story that has been earned.
struct Collection : Feature<Collection> {
    void initCbox();
    void touchCbox(Point point);

    int m_intCboxTouch = 0; // 1 from the press of the play button to the end of the story.
    SpritePtr m_sprCboxPlay;

private:
    struct Tile {
        bool unlocked = false;
        SpritePtr m_sprCboxTile;
        NodePtr m_sprCboxInfo; // The description.
        SpritePtr m_sprCboxLockSign;
        SpritePtr m_sprCboxCheck; // The first few locked tiles swap this for a hint when touched.
        NodePtr m_sprCboxHint;
    };

    Tile addTile(int entry);
    void drawCboxView();
    void selectCbox(int entry);
    void refuse(int entry);
    void pressPlay();
    void playEntry(int entry);

    int m_intCboxSel = NoSelection; // An entry.
    int m_intCboxArraw = 0;         // The page shown.
    SpritePtr m_sprCboxClose, m_sprCboxArraw;
    std::array<NodePtr, 2> m_nodeCboxPage;
    std::array<Tile, EntryCount> m_tiles;
};

} // namespace missions
