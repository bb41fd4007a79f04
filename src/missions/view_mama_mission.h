#pragma once

#include "missions/story/story_player.h"
#include "ui/game_scene.h"

namespace missions {

// Values of m_intMMState. An opened episode's state is that of its mission.
enum BoardState { BoardList, BoardOpened, BoardStarted, BoardCompleted, BoardStory, BoardAsking, BoardSuccess };

inline constexpr int BoardZ = 30;

// The board of the eleven story missions or, in its second mode, the collection that replays their stories.
class ViewMamaMission : public GameScene, public StoryPlayer {
public:
    ViewMamaMission() : GameScene({.titleSize = 35, .questionSize = 25}) {}

    // Plays the story named by m_intMMSel and m_intMMStoryKind. On the board, m_intMMStateBack says what its end means.
    void startMMStory();

    int m_intMMState = BoardList;
    int m_intMMStateBack = BoardList;
    int m_intMMSel = -1;
    int m_intMMScroll = 0;
    int m_intMMChallStamp = 0, m_intMMSuccStamp = 0; // The list slot, from 1, that is stamped at the next drawing.
    SpritePtr m_sprMMBoard, m_sprMMLoading;
    SpritePtr m_sprMainReward, m_sprMainRewardItem;
    LabelPtr m_lbMainReward;
    Action m_actMainReward;
    SpritePtr m_sprCboxPlay;
    int m_intCboxTouch = 0;

private:
    void onEnter() override;
    void drawMMState();

    // story/story_player.cpp
    void createFile2();
    void initMMissionCom();
    void showStoryTitle();
    void startMMStory1();
    void showMMStory(std::size_t number);
    void showSubtitle(const Page& page);
    void removeMMissionFile();

    // story/story_ending.cpp
    void endStory1();
    void returnToBoard();
    void showDecorationReward();
};

} // namespace missions
