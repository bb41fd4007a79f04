#pragma once

#include "engine/action.h"
#include "engine/specs.h"

#include <optional>
#include <vector>

namespace missions {

// The four sprites that every page of a story shares. Each keeps its opacity, scale and anchor from page to page.
enum PageSprite { S1, S2, S3, S4, PageSpriteCount };

// One picture of a page, and what it does there.
struct Shot {
    struct Reset {
        std::optional<int> opacity{};
        std::optional<float> scale{};
        std::optional<Point> anchor{};
    };

    PageSprite sprite;
    const char* frame;
    Point at;
    Action chain;
    Reset reset{};
};

struct Page {
    struct LaterSubtitle {
        double seconds = 0;
        const char* key = nullptr;
    };

    const char* subtitle = nullptr; // A text key. Korean has its captions in the pictures instead.
    Align align = Align::Centre;
    LaterSubtitle later{};
    bool clearsCompanions = false; // Takes S2 to S4 off the screen first.
    PageSprite pacedBy = S1;       // The page turns when this sprite's chain ends.
    std::vector<Shot> shots;
};

using Story = std::vector<Page>;

// These look up the frames of their animations, so the story sheets must be loaded.
Story startStory(int mission);
Story endStory(int mission);
Story eventStory(int group);

} // namespace missions
