/*
 * Fills the rows of the shop from a config entry and the player's profile. Each row function
 * reveals the template's part for its kind of goods, fills it, and ends with the price on the buy
 * button. Nothing here hides the parts of the other kinds, so a row has to stay with one kind.
 * Whatever depends on state is set both ways, since a row may be filled again after a purchase.
 */
#include "screens/shop/ShopRows.h"

#include <fmt/format.h>

#include "data/TotalData.h"
#include "data/text/Strings.h"
#include "engine/base/NumberText.h"
#include "engine/text/Label.h"
#include "engine/widgets/ImageView.h"
#include "profile/UserManager.h"
#include "screens/shop/ItemTile.h"
#include "ui/UiContext.h"

namespace mg {
namespace {

constexpr int kItemsInPack = 2;

void showPrice(const Node& row, const Price& price) {
    // Gold prices show an icon with a whole number, and any other currency shows a dollar text in
    // the caption instead.
    const bool inGold = price.currency == Currency::Gold;
    row.get("Buy/Cost").setVisible(inGold);
    row.get("Buy/Caption").setVisible(!inGold);
    if (inGold) {
        showItem(row.get("Buy/Cost"), price.icon, numberText(price.whole()));
    } else {
        row.get<Label>("Buy/Caption").setText(realMoneyText(price.value));
    }
}

/// Shows the template's part for one kind of goods, and answers it.
Node& reveal(const Node& row, const char* part) {
    Node& goods = row.get(part);
    goods.setVisible(true);
    return goods;
}

void showName(const UiContext& game, const Node& goods, int itemId) {
    goods.get<Label>("Name").setText(game.data.data_itemConfigs.at(itemId).itemName);
}

}  // namespace

void showPackRow(const UiContext& game, Node& row, const ShopConfig& pack) {
    const Node& goods = reveal(row, "Pack");
    for (int place = 1; place <= kItemsInPack; ++place) {
        Node& tile = goods.get("Item" + numberText(place));
        tile.setVisible(pack.itemType.has(place));
        // A pack may hold a single item, and the values of an absent place must not be looked up.
        if (!tile.isVisible()) continue;
        showItem(tile, pack.iconPng.at(place), "X" + numberText(pack.itemValue1.at(place)));
        showName(game, tile, pack.itemType.at(place));
    }
    goods.get("Plus").setVisible(pack.itemType.size() > 1);
    showPrice(row, pack.buy);
}

void showPropRow(const UiContext& game, Node& row, const ShopConfig& prop) {
    // The prop's id in the shop is a slot number, which has to be turned into an item id for the
    // item table. The profile's counts go by slot.
    const ItemConfig& config = game.data.data_itemConfigs.at(item::propOfSlot(prop.id));
    // Reaching the level is enough: with an unlock level of 5, level 4 is locked and level 5 is
    // not.
    const bool locked = game.user.getlevel() < config.unLockLevel;
    const bool owned = item::isPermanentProp(config.id) && game.user.getProps().at(prop.id) > 0;

    const Node& goods = reveal(row, "Prop");
    showItem(goods, prop.iconPng.at(1), locked ? "" : timesText(prop.itemValue1.at(1)));
    goods.get("Icon").setGrey(locked);
    goods.get<Label>("Name").setText(locked ? config.itemName : config.itemInfo);
    goods.get<Label>("Lock/Caption")
        .setText(fmt::format(fmt::runtime(game.strings.named("shop.locked")), config.unLockLevel));
    goods.get("Lock").setVisible(locked);
    goods.get("Owned").setVisible(owned && !locked);
    goods.get<Label>("Owned/Caption").setText(game.strings.named("shop.owned"));

    row.get<ImageView>("Plate").loadTexture(locked ? "CUI/game/Kit/rowLocked.png" : "CUI/game/Kit/row.png");
    // A permanent prop is sold once, while other props stay on sale however many the player has.
    row.get("Buy").setVisible(!locked && !owned);
    showPrice(row, prop.buy);
}

void setShop(const UiContext& game, Node& row, const ShopConfig& offer) {
    const Node& goods = reveal(row, "Bank");
    showItem(goods, offer.iconPng.at(1), timesText(offer.itemValue1.at(1)));
    showName(game, goods, offer.itemType.at(1));
    const int bonus = offer.itemValue2.at(1);
    // The caption is filled even for a bonus of 0, but it stays hidden with its parent.
    goods.get("Bonus").setVisible(bonus != 0);
    goods.get<Label>("Bonus/Caption").setText(game.strings.text(kBonusText) + numberText(bonus));
    showPrice(row, offer.buy);
}

}  // namespace mg
