#include "battle/effects/RisingPictures.h"

#include <algorithm>

#include "battle/effects/Feedback.h"
#include "data/config/Items.h"
#include "data/text/Strings.h"
#include "engine/actions/Actions.h"
#include "engine/base/NumberText.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace mg {
namespace {

/// The cash picture is an icon for the shop, which at its own size would hide the enemy behind it.
constexpr double kCashIconScale = 0.5;

// A badge grows as its enemy comes nearer, but stays legible at the horizon and leaves the view free at arm's length.
constexpr double kLeastScale = 1.1;
constexpr double kMostScale = 1.45;

/// Answers whether the badge was still showing.
bool takeDown(const std::weak_ptr<Node>& badge) {
    const auto node = badge.lock();
    if (!node || node->parent() == nullptr) return false;
    node->removeFromParent();
    return true;
}

}  // namespace

std::string headshotPicture(const Strings& strings) {
    return strings.folder() + "/ImageView/PlayUI/Headshot_1.png";
}

std::string dropPicture(const Strings& strings, const ItemConfig& item) {
    if (item.fightPng == "bullet.png") return strings.folder() + "/ImageView/PlayUI/bullet.png";
    return "CUI/game/ImageView/Stop/" + item.fightPng;
}

void RisingPictures::raiseCash(const Rise& rise, int dollars) {
    const bool addsUp = takeDown(cash_);
    dollarsShown_ = addsUp ? dollarsShown_ + dollars : dollars;
    // A growing sum hovers at the top of the way, where the HUD's buttons do not cover it.
    const Rise way{rise.base, rise.scale, addsUp ? rise.to : rise.from, rise.to};
    Node& badge = raise(kCashPicture, way, 0.6 * kCashIconScale, 0.5);
    Label& amount = badge.add<Label>(" +" + numberText(dollarsShown_), kCashFont, 25 / kCashIconScale);
    amount.setAnchor({0, 0.5});
    amount.setPosition({90, 50});
    cash_ = badge.weak_from_this();
}

void RisingPictures::raiseHeadshot(const Rise& rise) {
    takeDown(headshot_);
    headshot_ = raise(headshotPicture(strings_), rise, 0.5, 0.5).weak_from_this();
}

void RisingPictures::raiseDrop(const Rise& rise, const ItemConfig& item) {
    Node& badge = raise(dropPicture(strings_, item), rise, 1, 1);
    badge.add<Label>(item.itemName, kDropFont, 15).setPosition({60, 0});
}

Node& RisingPictures::raise(const std::string& path, const Rise& rise, double size, double seconds) {
    const auto at = [&](double height) { return rise.base + Vec2{0, height * rise.scale}; };
    Sprite& badge = picture_.add<Sprite>(path);
    badge.setZOrder(kOverEnemies);
    badge.setScale(size * std::clamp(rise.scale, kLeastScale, kMostScale));
    badge.setPosition(at(rise.from));
    badge.runAction(act::sequence(act::moveTo(seconds, at(rise.to)), act::removeSelf()));
    return badge;
}

}  // namespace mg
