#pragma once

// What the reward windows share beside their lists.

#include <functional>
#include <string>

namespace mg {

class Node;
class jumpAcrio;
struct UiContext;

/// The path of a picture of an item, from its file name in the tables.
std::string itemPicture(const std::string& file);

/// Flies icons of an item from `source` to its counter in the top bar. The flight is only for show: what it stands
/// for must be granted and recorded before it starts, since it may never land.
void flyReward(jumpAcrio& flight, int itemId, const Node& source, std::function<void()> onLanded,
               std::function<void()> onEmitEnd = {});

/// Brings the main menu's top bar and badges up to date.
void refreshMenu(const UiContext& game);

}  // namespace mg
