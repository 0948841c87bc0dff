#pragma once

#include "engine/platform/Calendar.h"

namespace mg {

/// A date that only changes when it is told to.
class FixedCalendar final : public Calendar {
public:
    int dayOfYear() const override { return day; }

    int day = 100;
};

}  // namespace mg
