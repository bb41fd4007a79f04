#pragma once

#include "hub/feature.h"

namespace hub {

// The poster on which the two attendance customers greet the player, until the last milestone is claimed.
struct DailyBoard : Feature<DailyBoard> {
    void checkDailyBoard();
    bool dailyBoardShown() const { return m_sprDailyBoard && m_sprDailyBoard->visible(); }

private:
    void addDailyBoard();
    void toggleDoNotShow();

    SpritePtr m_sprDailyBoard;
    SpritePtr m_sprDailyBoardCheck; // the empty box, which covers the ticked one
};

} // namespace hub
