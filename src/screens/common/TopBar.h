#pragma once

#include <functional>

namespace mg {

class Node;
struct UiContext;

/// The strip with the dollars, the gold bars, the level and the experience: the style "playerBar" of
/// "CUI/game/TopBar.json".
class TopBar final {
public:
    /// Finds the bar in a window's layout. Its "+" button shows only when there is a handler for it.
    TopBar(UiContext& ui, const Node& layout, std::function<void()> onAddGold = {});

    /// Shows what the profile holds now.
    void refresh() const;

private:
    const UiContext& ui_;
    Node& bar_;
};

}  // namespace mg
