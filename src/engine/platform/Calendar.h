#pragma once

namespace mg {

/// The local date.
class Calendar {
public:
    virtual ~Calendar() = default;

    /// Today's day of the year, from 1.
    virtual int dayOfYear() const = 0;
};

}  // namespace mg
