#pragma once

#include <functional>

#include "core/Timer.h"

namespace mg {

struct UiContext;

/// The paid revive. The player may die under another prompt or a toast, so the offer waits its turn.
class ReviveOffer final {
public:
    static constexpr int kPromptId = 99;

    explicit ReviveOffer(UiContext& game);

    /// Opens the offer as soon as the prompt is free.
    void make(std::function<void()> onRevive, std::function<void()> onDecline);
    /// The offer has been paid.
    void accept() const;
    /// Gives up an offer that is still waiting.
    void withdraw() { wait_.stop(); }

private:
    bool open() const;

    UiContext& game_;
    timer wait_;
    std::function<void()> Resurgencefun;  ///< Revives the player.
    std::function<void()> onDecline_;
};

}  // namespace mg
