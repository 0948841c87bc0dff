#pragma once

namespace mg {

/// What the HUD needs of the tutorial's window, "guide": the poll that looks for a step's moment during a fight.
class TutorialPoll {
public:
    virtual ~TutorialPoll() = default;

    /// Stops the poll, and answers whether it was running.
    virtual bool closeTime() = 0;
};

}  // namespace mg
