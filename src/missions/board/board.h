#pragma once

#include "missions/feature.h"

namespace missions {

// Values of m_intMMState. An opened episode's state is that of its mission.
enum BoardState { BoardList, BoardOpened, BoardStarted, BoardCompleted, BoardStory, BoardAsking, BoardSuccess };

// The mission board, which holds the list, the opened episode and their popups, and hands each its touches.
struct Board : Feature<Board> {
    void initMMission();
    void drawMMState();
    void touchMMission(Point point);

    int m_intMMState = BoardList;
    int m_intMMStateBack = BoardList; // Where a question or a story returns to.
    SpritePtr m_sprMMBoard;           // The root. The collection has one only while a story plays.
    SpritePtr m_sprMMBg;

    // Announces a decoration for the hub after the end story that brings it.
    SpritePtr m_sprMainReward, m_sprMainRewardItem;
    LabelPtr m_lbMainReward;
    Action m_actMainReward;

private:
    void initRewardPanel();

    SpritePtr m_sprMMClose;
};

} // namespace missions
