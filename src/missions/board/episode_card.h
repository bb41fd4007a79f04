#pragma once

#include "engine/engine.h"

namespace missions {

// A mission's card: its picture, its reward and what it takes.
class EpisodeCard : public Sprite {
public:
    explicit EpisodeCard(Point at);

    void showMission(int mission, bool locked);
    void select();
    void deselect();

private:
    std::string look(const char* state) const;

    int m_mission = 0;
    LabelPtr m_lbMMEpiTitle, m_lbMMReward, m_lbMMCondText1, m_lbMMCondText2;
    SpritePtr m_sprMMEpisodeLock;
};

using EpisodeCardPtr = std::shared_ptr<EpisodeCard>;

EpisodeCardPtr addEpisodeCard(Node& parent, Point at);

} // namespace missions
