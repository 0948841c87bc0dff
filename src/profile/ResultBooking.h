#pragma once

namespace mg {

class GameCom;
class GameDataManager;
class TotalData;
class UserManager;

/// Takes the last fight's result into the profile, exactly once: experience and levels with their rewards, dollars
/// and gold bars, the passed raids, the experience mission and the service record. The experience can be handed over
/// step by step, for a window that shows it running; whatever is left goes in with the booking.
class ResultBooking final {
public:
    /// `step` is how much experience each step hands over.
    ResultBooking(UserManager& user, GameDataManager& result, GameCom& ledger, const TotalData& data, int step);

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

    UserManager& user_;
    GameDataManager& result_;
    GameCom& ledger_;
    const TotalData& data_;
    int step_;
    int level_;
    int experience_;
    int remaining_;
    bool booked_ = false;
};

}  // namespace mg
