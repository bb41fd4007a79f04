#pragma once

#include "hub/feature.h"

namespace hub {

// Tells, one piece at a time, what has happened since the last visit.
struct NewsPopup : Feature<NewsPopup> {
    void showMainPopup();
    bool newsShown() const { return m_sprMainPopup != nullptr; }

private:
    void dismissNews();

    SpritePtr m_sprMainPopup;
};

} // namespace hub
