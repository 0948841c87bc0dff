#pragma once

#include <functional>

#include "data/Table.h"
#include "data/config/Shops.h"
#include "ui/MyScrollView.h"

namespace mg {

struct UiContext;

/// One tab of the shop: a list with a row for each entry of a table, which comes to rest on whole rows.
class ShopPage final {
public:
    using RowFiller = void (*)(const UiContext&, Node& row, const ShopConfig&);
    using BuyHandler = std::function<void(const ShopConfig&)>;

    ShopPage(UiContext& game, Node& page, const Node& rowTemplate, const Table<ShopConfig>& table, RowFiller fill,
             const BuyHandler& onBuy);

    /// Fills every row afresh, and leaves the list where it stands.
    void refresh() const;
    void setVisible(bool visible) { page_.setVisible(visible); }

    /// How far the list is scrolled, from 0 at the top to 100.
    double percent() const;
    void scrollTo(double percent);

private:
    const UiContext& game_;
    Node& page_;
    const Table<ShopConfig>& table_;
    RowFiller fill_;
    MyScrollView list_;
};

}  // namespace mg
