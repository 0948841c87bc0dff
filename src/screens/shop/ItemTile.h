#pragma once

#include <string>

#include "screens/common/ItemIcon.h"

namespace mg {

class Node;

/// The number of the text that announces a bonus.
inline constexpr int kBonusText = 919;

/// Shows an item on a node that has an "Icon" and a "Label".
void showItem(const Node& tile, const std::string& iconFile, const std::string& text);

/// An amount as goods carry it: "x5".
std::string timesText(int amount);

/// A real-money price: "$1.00".
std::string realMoneyText(double price);

}  // namespace mg
