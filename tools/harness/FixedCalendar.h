#pragma once

#include <string>

#include "engine/platform/Calendar.h"

namespace mg {

/// A date that changes only when it is told to.
class FixedCalendar final : public Calendar {
public:
    /// Takes "YYYY-MM-DD"; anything else is an Error.
    void setDate(const std::string& date);
    void setDayOfYear(int day) { day_ = day; }
    int dayOfYear() const override { return day_; }

private:
    int day_ = 1;
};

}  // namespace mg
