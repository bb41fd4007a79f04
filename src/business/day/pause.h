#pragma once

#include "business/feature.h"
#include "business/modes.h"

namespace business {

// How every interruption stops and restarts the business. The caller sets the mode; the tick itself never stops.
struct Pause : Feature<Pause> {
    int m_intPauseKind = PAUSE_NONE;

    // Enrols nodes whose actions stand still in every pause. A cut-in pauses the business, then resumes its own nodes.
    void pauseWithBusiness(std::initializer_list<NodePtr> nodes);
    // Enrols nodes that go on during the mother's skills, and stand still in every other pause.
    void pauseWithMother(std::initializer_list<NodePtr> nodes);

    // A new pause replaces a running one, and one resume ends both.
    void pauseBussiness(int kind);
    void resumeBussiness();
    // Ends an interruption that had a view of its own.
    void backToWork();

private:
    void enableStallButtons(bool enabled);

    std::vector<std::weak_ptr<Node>> m_businessNodes;
    std::vector<std::weak_ptr<Node>> m_motherNodes;
};

} // namespace business
