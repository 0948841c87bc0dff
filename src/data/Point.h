#pragma once

namespace mg {

/// A point of a table, in whole pixels: origin bottom left, y up.
struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

}  // namespace mg
