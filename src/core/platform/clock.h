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

// Today's date, from the system, and its short form; tests set both.
class Clock {
public:
    virtual ~Clock() = default;
    virtual CalendarDate Today() const = 0;
    // The program's short date form, day/month/four-digit year: "12/12/2026".
    virtual std::string ShortDate(const CalendarDate& date) const = 0;
};

} // namespace qm
