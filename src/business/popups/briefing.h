#pragma once

#include "business/feature.h"
#include "business/modes.h"

namespace business {

// The page that explains the stall before the first and the sixth day, and the one before the first crackdown.
struct Briefing : Feature<Briefing> {
    bool briefingDue() const;
    // Enters VIEW_BRIEF1 or VIEW_BRIEF2 and shows its page.
    void initBrief(View view);
    // Has its page decoded while something else still shows.
    void prepareBrief(View view);
    void touchBrief(Point point);

private:
    static std::string briefSheet(View view);
    void changeBrief(View view);
    void closeBrief();

    bool m_intBriefTouch = false; // it is closing
    SpritePtr m_sprBrief;
    SpritePtr m_sprBriefPage;
    SpritePtr m_sprBriefClose;
};

} // namespace business
