#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/BattleHud.h"

namespace mg {

class Label;
class Node;
class Strings;

/// The word that ends a fight, in the player's language, stamped on a band one letter at a time in two seconds,
/// however long the word. While it shows, no touch gets past it.
class EndBanner final {
public:
    EndBanner(const Strings& strings, Node& panel);

    /// Calls `done` when the last letter has landed.
    void spell(EndLetters kind, std::function<void()> done);
    void hide();

private:
    /// Gives the labels their letters, with a label more for each letter that the layout has none for, and sets them
    /// side by side about the band's middle. Answers the number of letters.
    std::size_t typeset(EndLetters kind);
    void setLetterCount(std::size_t count);

    const Strings& strings_;
    Node& band_;
    std::vector<Label*> letters_;
};

}  // namespace mg
