#pragma once

#include "platform/clock.h"

namespace qm::ui {

// Today from the system calendar; the short date in the user's locale form.
class QtClock : public Clock {
public:
    CalendarDate Today() const override;
    std::string ShortDate(const CalendarDate& date) const override;
};

} // namespace qm::ui
