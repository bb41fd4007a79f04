#pragma once

#include "missions/board/board.h"
#include "missions/board/episode_panel.h"
#include "missions/board/mission_list.h"
#include "missions/board/resolution.h"
#include "missions/collection/collection.h"
#include "missions/story/story_player.h"
#include "ui/game_scene.h"

namespace missions {

// The board of the eleven story missions or, in its second mode, the collection that replays their stories.
// It never saves: what changes here is stored at the next save point.
class ViewMamaMission : public GameScene,
                        public Board,
                        public MissionList,
                        public EpisodePanel,
                        public Resolution,
                        public Collection,
                        public StoryPlayer {
public:
    ViewMamaMission() : GameScene({.titleSize = 35, .questionSize = 25}) {}

    bool onTouchBegan(Point point) override;
    // Flashes a close button and leaves for the hub.
    void pressClose(Sprite& button);
    // Plays the story named by m_intMMSel and m_intMMStoryKind. On the board, m_intMMStateBack says what its end means.
    void startMMStory();

    int m_intMMSel = NoSelection; // A mission or, after the missions, an event story.

private:
    void onEnter() override;
    void onExit() override;
    bool showsCollection() const { return m_DataCommon->m_intCollection != 0; }
    void createFile();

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

    SpritePtr m_sprMMLoading;
    int m_intKeyMain1 = 0; // 1 once a close button has been pressed.
};

} // namespace missions
