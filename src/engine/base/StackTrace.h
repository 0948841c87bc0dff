#pragma once

#include <array>
#include <string>

namespace mg {

/// The calls that were under way when the object was made. Taking it is cheap; naming them is not.
class StackTrace final {
public:
    StackTrace();

    /// One line a call, innermost first.
    std::string text() const;

private:
    std::array<void*, 48> addresses_{};
    int depth_ = 0;
};

}  // namespace mg
