#pragma once

#include "core/codes.h"
#include "hub/feature.h"
#include "ui/message_popup.h"

#include <array>

namespace hub {

// The seven attendance milestones and their claims.
struct Attendance : Feature<Attendance> {
    void initDaily();
    bool attendanceMessageShown() const { return m_sprDailyPopup && m_sprDailyPopup->visible(); }

private:
    void addMilestone(int slot);
    void claimDaily(int slot);
    void showPopupDaily(const char* titleKey, const std::string& textKey);
    void endDaily();

    SpritePtr m_sprDaily;
    std::array<MenuPtr, DAILY_MILESTONE_COUNT> m_menuDailyReceive;
    std::array<SpritePtr, DAILY_MILESTONE_COUNT> m_sprDailyOk;
    MessagePopupPtr m_sprDailyPopup;
    LabelPtr m_lbDailyPopupTitle, m_lbDailyPopupText;
};

// The attendance pictures come as a pair: dailyFrame("dailyTitle") is "dailyTitleKo.png" or "dailyTitleEn.png".
std::string dailyFrame(const char* stem, const char* look = "");

} // namespace hub
