#pragma once

#include "hub/feature.h"

namespace hub {

// The pages that greet the player in the first weeks: how prices add up, and a new item in the shop.
struct Briefing : Feature<Briefing> {
    void checkBrief();
    void touchBrief(Point point);
    bool itemNoticeShown() const { return m_sprNoticeItem && m_sprNoticeItem->visible(); }

private:
    void showBrief();
    void showItemNotice();
    void answerItemNotice(bool buy);

    SpritePtr m_sprBrief, m_sprBriefClose;
    SpritePtr m_sprNoticeItem;
    int m_intBriefTouch = 0; // 1 once the close box was touched
};

} // namespace hub
