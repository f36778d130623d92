/*
 * Gives today's date, or the fixed one while a valid one is set.
 */
#include "platform/Clock.h"

namespace {
QDate fixedToday;
}

namespace Clock {
QDate today() {
    return fixedToday.isValid() ? fixedToday : QDate::currentDate();
}
void setToday(const QDate& date) {
    fixedToday = date;
}
} // namespace Clock
