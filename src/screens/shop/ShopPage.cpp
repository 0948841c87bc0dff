#include "screens/shop/ShopPage.h"

#include "engine/base/NumberText.h"
#include "ui/GUIbutton.h"

namespace mg {
namespace {

/// Where the first row's lower edge stands on the screen with the list at its top.
constexpr double kFirstRowY = 327;

}  // namespace

ShopPage::ShopPage(UiContext& game, Node& page, const Node& rowTemplate, const Table<ShopConfig>& table, RowFiller fill,
                   const BuyHandler& onBuy)
    : game_(game), page_(page), table_(table), fill_(fill) {
    const auto wire = [&](Node& row, int id) {
        row.setName("Row" + numberText(id));
        ComponentUtil::createGUIbutton(game, row.get<Button>("Buy"), [onBuy, &entry = table.at(id)] { onBuy(entry); });
    };
    const int rowCount = static_cast<int>(table.size());
    list_.IniterScroll(page.get<ScrollView>("List"), rowTemplate, rowCount, MyScrollView::Mode::Vertical, wire);
    list_.listViewEvent();
    list_.followFinger(page, kFirstRowY);
    refresh();
}

void ShopPage::refresh() const {
    list_.setListScroll([this](Node& row, int id) { fill_(game_, row, table_.at(id)); });
}

double ShopPage::percent() const {
    return list_.GetScrollView()->percent().y;
}

void ShopPage::scrollTo(double percent) {
    list_.GetScrollView()->scrollToPercentVertical(percent, 0);
    // Without a recount the next tap on the list would snap it back to where it was.
    list_.GetBeginPositionY(kFirstRowY);
}

}  // namespace mg
