#pragma once

namespace mg {

// The names of the touch phases, as the older widgets log them.
inline constexpr const char* EVENT_TOUCH_BEGAN = "began";
inline constexpr const char* EVENT_TOUCH_MOVED = "moved";
inline constexpr const char* EVENT_TOUCH_ENDED = "ended";
inline constexpr const char* EVENT_TOUCH_CANCELLED = "cancelled";

}  // namespace mg
