#pragma once

#include "hub/feature.h"
#include "hub/rules/news.h"

namespace hub {

// The two bars of buttons, with the mother's figures. A tap on the street slides them away, and the next brings them back.
struct MenuBars : Feature<MenuBars> {
    void initDrawMenu();
    // Refreshes the figures, then shows any news.
    void drawMainMoney();
    void touchMain(Point point);
    void slideBarsOut();
    void slideBarsIn();
    // Popups leave the bars out, so a tab tells the player how to get them back whenever a tap would do so.
    void updateMenuHint();
    void showBadge(Badge badge, bool shown = true);

    SpritePtr m_sprMamaInfo;

private:
    void addTopBar();
    void addFigures();
    void addMenuHint();
    void addBottomBar();
    void addBadges();
    void drawMenuView();
    void startPhaseMusic();

    SpritePtr m_sprMenuTop, m_sprMenuBottom, m_sprMenuHint;
    LabelPtr m_lbLevel, m_lbBrave, m_lbMoney, m_lbHappy;
    std::array<SpritePtr, BadgeCount> m_sprNewBadge;
    int m_intMenuHide = 0; // 1 while the bars are out of the screen
    int m_intPhaseBgm = 0; // 1 once this visit has started its music
};

} // namespace hub
