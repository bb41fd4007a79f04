#pragma once

#include "business/feature.h"
#include "business/tutorial/tutorial_guide.h"

#include <optional>

namespace business {

// The first business day is a lesson, given by the street cat. It books nothing and ends in the hub.
struct Tutorial : Feature<Tutorial> {
    // Both are called on every tick while the tutorial is pending.
    void initTuto();
    void playTuto();
    // A touch has ended.
    void touchTuto(Point point);

private:
    using Deed = std::function<void()>;

    // One step waits for the right touch or for something to happen in the game, then does its deed.
    struct Step {
        std::function<bool(Point)> touched{};
        std::function<bool()> happened{};
        Deed deed{};
    };

    // These write the script.
    void onNext(const Deed& deed);
    void onTouch(std::function<bool(Point)> hits, Deed deed);
    void once(std::function<bool()> happened, Deed deed);
    void pages(Side side, int first, int last);
    void teachCooking();
    void teachServing();
    void teachStamina();
    void teachFishCake();
    void teachTroubles();

    void touchCookControls(Point point);
    void advance();
    void endTuto();

    std::optional<TutorialGuide> m_guide;
    std::vector<Step> m_script;
    std::size_t m_intTutoNum = 0; // the step that is waiting
};

} // namespace business
