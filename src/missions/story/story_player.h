#pragma once

#include "engine/node.h"
#include "missions/story/story.h"

#include <array>

namespace missions {

// Values of m_intMMStoryKind. The event stories count as end stories, and follow the eleven missions in m_intMMSel.
enum StoryKind { StartStory = 0, EndStory = 1 };

// What the missions scene holds while it plays a story. Everything is made afresh for each one.
struct StoryPlayer {
    int m_intMMStoryKind = StartStory;
    Story m_story{};
    SpritePtr m_sprMMStoryBg{}; // The root of the whole story; null while none plays.
    NodePtr m_nodeMMTitle{};    // The title card, until the first page.
    std::array<SpritePtr, PageSpriteCount> m_sprMMStory{};
    LabelPtr m_lbMMStory{}; // The subtitle; null in Korean.
};

} // namespace missions
