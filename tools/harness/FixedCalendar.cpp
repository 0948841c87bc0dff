/*
 * Turns a written date into the day of the year that the calendar answers until told otherwise.
 */
#include "harness/FixedCalendar.h"

#include <chrono>
#include <sstream>

#include "engine/base/Error.h"

namespace mg {

void FixedCalendar::setDate(const std::string& date) {
    using namespace std::chrono;
    int y = 0;
    unsigned m = 0;
    unsigned d = 0;
    char firstDash = 0;
    char secondDash = 0;
    std::istringstream(date) >> y >> firstDash >> m >> secondDash >> d;
    const year_month_day parsed{year(y), month(m), day(d)};
    if (firstDash != '-' || secondDash != '-' || !parsed.ok()) throw Error("\"" + date + "\" is not a date");
    // Counts from 1: 2024-03-01 lies 31 + 29 = 60 days after 1 January, which makes it day 61.
    day_ = static_cast<int>((sys_days(parsed) - sys_days(year(y) / January / 1)).count()) + 1;
}

}  // namespace mg
