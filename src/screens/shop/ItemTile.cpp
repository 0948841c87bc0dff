/*
 * Fills a shop tile's two widgets and makes the amount and price texts, so that goods look alike
 * wherever a row or reel shows them.
 */
#include "screens/shop/ItemTile.h"

#include "engine/base/NumberText.h"
#include "engine/text/Label.h"
#include "engine/widgets/ImageView.h"

namespace mg {

void showItem(const Node& tile, const std::string& iconFile, const std::string& text) {
    tile.get<ImageView>("Icon").loadTexture(itemIconPath(iconFile));
    tile.get<Label>("Label").setText(text);
}

std::string timesText(int amount) {
    return "x" + numberText(amount);
}

std::string realMoneyText(double price) {
    return "$" + numberText(price, 2);
}

}  // namespace mg
