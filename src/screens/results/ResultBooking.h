#pragma once

namespace mg {

struct UiContext;

/// Takes the last fight's result into the profile, exactly once. The experience can be handed over bit by bit, for
/// a window that shows it running; whatever is left goes in with the booking.
class ResultBooking final {
public:
    explicit ResultBooking(UiContext& game);

    int level() const { return level_; }
    int experience() const { return experience_; }
    int experienceNeeded() const;

    bool hasExperienceLeft() const { return remaining_ > 0; }
    /// Adds one step of experience, and answers whether that raised the level. A new level is stored at once, and its
    /// reward is the caller's to grant.
    bool addExperienceStep();

    /// Stores the experience, pays and adds to the service record. It also grants the rewards of the levels that it
    /// still has to raise. A second call does nothing.
    void book();

private:
    void addToServiceRecord();

    UiContext& game_;
    int level_;
    int experience_;
    int remaining_;
    bool booked_ = false;
};

}  // namespace mg
