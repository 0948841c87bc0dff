#pragma once

#include <string>

#include "engine/base/Geometry.h"

// The badges that rise from a target for a moment to tell what a hit has earned.

namespace mg {

class Node;
class Strings;
struct ItemConfig;

/// A way straight up over a point of the picture. Its two heights count in the target's own units, so that a badge
/// over a distant target is small and rises little.
struct Rise {
    Vec2 base;
    double scale = 1;
    double from = 0;
    double to = 0;
};

inline constexpr const char* kCashPicture = "CUI/game/ImageView/Stop/cash.png";
inline constexpr const char* kCashFont = "CUI/game/Font/green.fnt";
inline constexpr const char* kDropFont = "CUI/game/Font/bold.fnt";

std::string headshotPicture(const Strings& strings);
std::string dropPicture(const Strings& strings, const ItemConfig& item);

void raiseCash(Node& picture, const Rise& rise, int dollars);
void raiseHeadshot(Node& picture, const Strings& strings, const Rise& rise);
void raiseDrop(Node& picture, const Strings& strings, const Rise& rise, const ItemConfig& item);

}  // namespace mg
