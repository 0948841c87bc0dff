#pragma once

#include <array>
#include <functional>

#include "battle/BattleHud.h"

namespace mg {

class Label;
class Node;
class Strings;

/// The word that ends a fight, stamped on a band one letter at a time. While it shows, no touch gets past it.
class EndBanner final {
public:
    EndBanner(const Strings& strings, Node& panel);

    /// Calls `done` when the last letter has landed.
    void spell(EndLetters kind, std::function<void()> done);
    void hide();

private:
    /// Gives the labels their letters, and sets them side by side about the band's middle.
    void typeset(EndLetters kind);

    const Strings& strings_;
    Node& band_;
    std::array<Label*, 4> letters_{};
};

}  // namespace mg
