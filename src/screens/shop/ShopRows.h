#pragma once

// What the shop's rows show. Each function fills a clone of the row template, and may fill it again later.

namespace mg {

class Node;
struct ShopConfig;
struct UiContext;

/// A pack of grenades and medkits.
void showPackRow(const UiContext& game, Node& row, const ShopConfig& pack);

/// A battle prop: locked, for sale or owned, as the profile now has it.
void showPropRow(const UiContext& game, Node& row, const ShopConfig& prop);

/// A row of one of the two banks: an amount of gold bars or dollars, with its bonus.
void setShop(const UiContext& game, Node& row, const ShopConfig& offer);

}  // namespace mg
