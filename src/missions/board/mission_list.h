#pragma once

#include "missions/board/episode_card.h"
#include "missions/feature.h"
#include "missions/mission_rules.h"

namespace missions {

// The board's first view: three episode cards at a time, of which the player selects and opens one.
struct MissionList : Feature<MissionList> {
    void initList(Node& board);
    void showList();
    void hideList();
    void drawList();
    void touchList(Point point);

    int m_intMMScroll = 0;                           // The row of MMWindow.
    int m_intMMChallStamp = 0, m_intMMSuccStamp = 0; // The list slot, from 1, that is stamped at the next drawing.

private:
    using Stamps = std::array<SpritePtr, CardSlots>;

    void scroll(int step, Sprite& arrow, const std::string& side);
    void playPendingStamp(int& pendingSlot, const Stamps& stamps, const FrameNames& frames);
    void selectMMSel(int slot);
    void touchMMSel();

    SpritePtr m_sprMMLeft, m_sprMMRight;
    std::array<EpisodeCardPtr, CardSlots> m_sprMMEpisode;
    SpritePtr m_sprMMClick;                // Opens the selected episode.
    Stamps m_sprMMChall, m_sprMMChallSucc; // "Started" and "completed".
    SpritePtr m_sprMMImageNo;              // The flash over a locked card.
};

} // namespace missions
