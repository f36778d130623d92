#pragma once
// Today's date; tests set it.
#include <QDate>

namespace Clock {
QDate today();
void setToday(const QDate& date); // an invalid date returns to the real calendar
} // namespace Clock
