#pragma once

#include <ctime>

#include "engine/platform/Calendar.h"

namespace mg {

/// The machine's date, in its own time zone.
class SystemCalendar final : public Calendar {
public:
    int dayOfYear() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return local.tm_yday + 1;
    }
};

}  // namespace mg
