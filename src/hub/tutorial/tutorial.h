#pragma once

#include "hub/feature.h"

#include <optional>

namespace hub {

// The street cat's tour of the menu. It ends in the first business day, whose own tutorial marks both as done.
struct Tutorial : Feature<Tutorial> {
    void initTuto();
    // A touch that a menu button swallowed has no point: it counts only where any touch will do.
    void touchTuto(std::optional<Point> point);
    bool tutorialAwaitsStart() const;
    void endTuto();

private:
    void addDialog();
    void playOpening();
    void showDialog(bool shown);
    void showPage(int page);
    void pointAtMenu();
    void callBarsIn();
    void nextStopOfTour();

    int m_intTutoNum = 0; // the step, 0 while the opening runs
    int m_intTutoImg = 0; // the page
    SpritePtr m_sprTutoDark, m_sprTutoDialog, m_sprTutoCat, m_sprTutoText, m_sprTutoNext;
    LabelPtr m_lbTutoText;
    MenuPtr m_menuTutoSkip;
    SpritePtr m_sprTutoTouch1, m_sprTutoActivation;
};

} // namespace hub
