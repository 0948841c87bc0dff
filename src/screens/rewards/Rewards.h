#pragma once

// What the reward windows share beside their lists.

#include <functional>

namespace mg {

class Node;
class jumpAcrio;
struct UiContext;

/// Flies icons of an item from `source` to its counter in the top bar. The flight is only for show: what it stands
/// for must be granted and recorded before it starts, since it may never land.
void flyReward(jumpAcrio& flight, int itemId, const Node& source, std::function<void()> onLanded,
               std::function<void()> onEmitEnd = {});

/// Brings the main menu's top bar and badges up to date.
void refreshMenu(const UiContext& game);

}  // namespace mg
