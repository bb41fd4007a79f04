#pragma once

#include "business/feature.h"
#include "ui/message_popup.h"
#include "ui/regulars_list.h"

namespace business {

// What the three corner buttons open. The button has paused the day; closing resumes it.
struct DayPopups : Feature<DayPopups> {
    void initCustomer();
    void touchCustomer(Point point);

    void initEnv();
    void touchEnv(Point point);

    void initExitQ();

private:
    void endCustomer();
    void endEnv();
    void callbackEnv();
    void buildExitQ();
    void stay();
    void leaveDay();

    RegularsListPtr m_sprRegList;
    MessagePopupPtr m_sprExitQ;
};

} // namespace business
