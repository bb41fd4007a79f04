/*
 * Gives the local date from the system clock, or the fixed one while setToday() has set it.
 */
#include "engine/calendar.h"

#include <ctime>

namespace {
std::optional<Date> fixedDate;
}

Date today() {
    if (fixedDate)
        return *fixedDate;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void setToday(std::optional<Date> date) {
    fixedDate = date;
}
