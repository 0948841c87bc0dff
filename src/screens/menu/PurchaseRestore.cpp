/*
 * Asks the store through the bridge what has been bought and turns the answer into grants. The
 * text is split into entries, and an entry's position decides what it means: positions 1 to 8 are
 * flags for goods, 9 and 10 are amounts of currency.
 */
#include "screens/menu/PurchaseRestore.h"

#include <charconv>
#include <optional>
#include <string>

#include "core/Utils.h"
#include "data/TotalData.h"
#include "profile/Compute.h"
#include "profile/Deals.h"
#include "profile/GameCom.h"
#include "profile/UserManager.h"
#include "ui/UiContext.h"

namespace mg {
namespace {

/// The positions in the answer. The guns are those of the weapon offers, in their order.
enum Position { kMedkits = 1, kGrenades, kTopUpPack, kFirstGun, kLastGun = 8, kDollars, kGold };

constexpr int kSuppliesPerPack = 5;

/// Nothing unless the whole text is one decimal number of a sane size.
std::optional<std::int32_t> wholeNumber(const std::string& text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12" passes, while "12x", an empty text and a number too large for 32 bits give nothing.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace

void PurchaseRestore::GoogleBilling() {
    if (!game_.compute.reachesBridge() || !game_.data.flags.bEnglish) return;
    game_.sdk.pay("Utils", "query", "", "", "", [this](const std::string& status, const std::string& owned) {
        if (status != bridge_status::kSuccess) return;
        int position = 0;
        // An unreadable entry counts as 0 but still takes up its position, so those after it keep
        // their meaning: in "1_x_0_1" the last entry is still the first gun.
        for (const std::string& entry : Utils::Split(owned, "_")) getGoogle(++position, wholeNumber(entry).value_or(0));
    });
}

void PurchaseRestore::getGoogle(int position, std::int64_t value) const {
    if (position <= kLastGun && value == 1) restoreGoods(position);
    if (position == kDollars && value > 0) game_.ledger.GetGold(Currency::Dollars, value);
    if (position == kGold && value > 0) game_.ledger.GetGold(Currency::Gold, value);
}

void PurchaseRestore::restoreGoods(int position) const {
    if (position == kMedkits) return game_.ledger.Prop(item::kMedkit, kSuppliesPerPack);
    if (position == kGrenades) return game_.ledger.Prop(item::kGrenade, kSuppliesPerPack);
    if (position == kTopUpPack) {
        if (game_.user.getTopup() == topup::kBought) return;
        game_.deals.grantTopUpPack();
        return onPackGranted_();
    }
    // Position 4 reads entry 1 of the offers, and position 8 reads entry 5.
    const int gunId = game_.data.data_lostConfigs.at(position - kFirstGun + 1).buyGun;
    if (game_.user.getLock().at(gunId) == 0) game_.ledger.grantGun(gunId);
}

}  // namespace mg
