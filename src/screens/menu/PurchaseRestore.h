#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace mg {

struct UiContext;

/// Asks the device's store what the player has paid for, and grants it again. That happens at every launch, so
/// the pack and the guns that the profile already holds are passed over.
class PurchaseRestore final {
public:
    PurchaseRestore(const UiContext& game, std::function<void()> onPackGranted)
        : game_(game), onPackGranted_(std::move(onPackGranted)) {}

    /// Sends the question. Its answer is ten whole numbers joined by "_".
    void GoogleBilling();

private:
    /// Grants the entry at a position of the answer, counted from 1.
    void getGoogle(int position, std::int64_t value) const;
    void restoreGoods(int position) const;

    const UiContext& game_;
    std::function<void()> onPackGranted_;
};

}  // namespace mg
