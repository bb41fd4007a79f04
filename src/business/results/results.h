#pragma once

#include "business/feature.h"
#include "business/results/day_rules.h"

namespace business {

// The end of the day: its settlement, the panel of figures, and the summary and combo popups that play over it.
struct Results : Feature<Results> {
    DayResult m_dayResult;
    std::int64_t m_intProfit = 0; // the result's profit, then with the combo bonus, then with the video's
    SpritePtr m_sprFadeBg;
    LabelPtr m_lbOverPop;

    void loadResults();
    // Has the results decoded while the day's end draws near.
    void hurryResults();
    void endBusiness();

    // Pays the combo bonus unless that has been done; the player can get ahead of its popup.
    void bookComboBonus();
    void drawProfit();
    void flashProfit();
    void removeBonusPopups();

private:
    static std::vector<std::string> resultSheets();
    void buildPanel();
    void buildCounters();
    void buildRegularRows();
    void buildSummary();
    void buildStamp();
    void buildRankBox();
    void buildLegend();
    void showBonusSummary();
    void showComboBonus();

    bool m_comboBooked = false;
    LabelPtr m_lbOverProfit;
    SpritePtr m_sprOverBonus;
    SpritePtr m_sprOverCombo;
};

// How a figure of the results calls attention to itself.
Action popFigure(double blinkSeconds = 0.5, double growSeconds = 0.2);
// The same for a transparent one, after a wait.
Action revealFigure(double waitSeconds);

} // namespace business
