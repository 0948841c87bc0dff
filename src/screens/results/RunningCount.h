#pragma once

namespace mg {

/// A number that counts up toward its final value in about sixty equal steps.
class RunningCount final {
public:
    RunningCount() = default;
    explicit RunningCount(int target, int start = 0) : target_(target), value_(start) {}

    static constexpr int stepFor(int target) { return target > 60 ? target / 60 : 1; }

    /// Takes a step unless that would pass the target, and answers whether it did.
    bool advance() {
        const bool fits = value_ + stepFor(target_) <= target_;
        if (fits) value_ += stepFor(target_);
        return fits;
    }
    void finish() { value_ = target_; }
    int value() const { return value_; }

private:
    int target_ = 0;
    int value_ = 0;
};

}  // namespace mg
