#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"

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

/// The badges that rise from one target for a moment to tell what a hit has earned. A fast gun hits many times
/// within a badge's life, so a new badge takes the place of the last of its kind, and cash adds up while it shows.
class RisingPictures final {
public:
    /// The badges join `picture`, and may outlast their target there.
    RisingPictures(Node& picture, const Strings& strings) : picture_(picture), strings_(strings) {}

    void raiseCash(const Rise& rise, int dollars);
    void raiseHeadshot(const Rise& rise);
    void raiseDrop(const Rise& rise, const ItemConfig& item);

private:
    Node& raise(const std::string& path, const Rise& rise, double size, double seconds);

    Node& picture_;
    const Strings& strings_;
    std::weak_ptr<Node> headshot_;
    std::weak_ptr<Node> cash_;
    int dollarsShown_ = 0;
};

}  // namespace mg
