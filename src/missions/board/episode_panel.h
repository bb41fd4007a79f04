#pragma once

#include "missions/board/episode_card.h"
#include "missions/feature.h"

namespace missions {

// An opened episode: its card, and beside it the buttons that start, replay and solve it.
struct EpisodePanel : Feature<EpisodePanel> {
    void initEpisode(Node& board);
    void drawEpisode();
    void touchEpisode(Point point);

private:
    void playStartStory();

    NodePtr m_nodeMMSee; // Holds all of the below.
    EpisodeCardPtr m_sprMMEpisodeSee;
    LabelPtr m_lbMMSee1, m_lbMMSee2;
    SpritePtr m_sprMMBtnStart, m_sprMMBtnReturn, m_sprMMBtnReplay, m_sprMMBtnSolve;
};

} // namespace missions
