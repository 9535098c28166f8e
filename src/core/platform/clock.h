#pragma once

#include <string>

namespace qm {

// A calendar date without time.
struct CalendarDate {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    bool operator==(const CalendarDate&) const = default;
};

// Today's date and the user's short date form, from the system; tests set
// both.
class Clock {
public:
    virtual ~Clock() = default;
    virtual CalendarDate Today() const = 0;
    // The short date form of the user's settings, e.g. "12/12/26".
    virtual std::string ShortDate(const CalendarDate& date) const = 0;
};

} // namespace qm
