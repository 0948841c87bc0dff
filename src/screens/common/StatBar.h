#pragma once

namespace mg {

class LoadingBar;
class Node;

/// A bar that shows a stat now and, paler, after the next upgrade: the style "statBar" of "CUI/game/StatBar.json",
/// at any size. It fills by one percent a step, with a spark at its tip.
class StatBar final {
public:
    static constexpr int kStagePictures = 4;

    /// Adds the spark to the node, so make one for each bar and keep it.
    explicit StatBar(Node& bar);

    /// Empties both stages, fills the first to `percent` and then the second to `nextPercent`, in place of any fill
    /// under way. `stage` picks the colour, and is clamped to the pictures that there are.
    void fill(int percent, int nextPercent, int stage) const;
    /// The end of that fill, at once.
    void set(int percent, int nextPercent, int stage) const;

private:
    Node* bar_;
    LoadingBar* current_;
    LoadingBar* next_;
    Node* spark_;
};

}  // namespace mg
