#pragma once

#include <optional>

struct Date {
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;   // 1 to 31
};

// The local date.
Date today();
// Fixes the date; none goes back to the machine's.
void setToday(std::optional<Date> date);
