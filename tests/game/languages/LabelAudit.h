#pragma once

#include <string>
#include <vector>

namespace mg {

struct ShownWidget;

/// Measures the labels among the widgets of one window, given in drawing order, and describes each that a player
/// could not read: one that lacks a character, is too small or squeezed, leaves the screen or the plate that it
/// stands on, or runs into another. Rows that are scrolled out of sight are measured too.
std::vector<std::string> auditLabels(const std::vector<ShownWidget>& window);

}  // namespace mg
