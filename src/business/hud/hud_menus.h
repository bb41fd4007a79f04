#pragma once

#include "business/feature.h"

namespace business {

// The regulars, settings and leave buttons, and the lock on them and on the skill buttons.
struct HudMenus : Feature<HudMenus> {
    bool m_intMenuLock = true; // while loading and in the tutorial: the play field ignores touches
    bool m_intBtnLock = false; // the regulars list is open, or a button of the results was pressed

    MenuPtr m_menuCustomer;
    MenuPtr m_menuOption;
    MenuPtr m_menuExit;

    void buildHudMenus();
    void stopMenuKey();
    void startMenuKey();

private:
    void enableMenus(bool enabled);
    void openRegulars();
    void openSettings();
    void askToLeave();
    bool claimPopup();
    void pauseForPopup();
};

} // namespace business
