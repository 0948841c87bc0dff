#pragma once

#include <functional>
#include <string_view>

#include "engine/actions/Action.h"

namespace mg {
class Log;
}

/// Canned actions.
namespace mg::effectAction_config {

inline constexpr std::string_view JELLY = "jelly";
inline constexpr std::string_view JELLY2 = "jelly2";
inline constexpr std::string_view BLINK = "blink";
inline constexpr std::string_view EXPOUTL = "expOutL";
inline constexpr std::string_view EXPOUTR = "expOutR";
inline constexpr std::string_view POP = "pop";

/// A new action of the named preset; an unknown name is logged and gives null.
Action get_acction(std::string_view name, Log& log);

/// Sets the node's scale at once, and gives the action that takes it to `to` and then calls `done`.
Action Scale1to1(Node& node, double from, double to, double seconds, std::function<void()> done = {});

}  // namespace mg::effectAction_config
