#include "platform/qt_clock.h"

#include "platform/qt_text.h"

#include <QDate>

namespace qm::ui {

CalendarDate QtClock::Today() const {
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

std::string QtClock::ShortDate(const CalendarDate& date) const {
    // Day/month/year with all four digits of the year, whatever the
    // system's language: the stamp lines depend on its 10 characters.
    const QDate value(date.year, date.month, date.day);
    return FromQ(value.toString(QStringLiteral("dd/MM/yyyy")));
}

} // namespace qm::ui
