#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/config/Ids.h"
#include "engine/platform/Bridge.h"

namespace mg {

class Compute;
class TotalData;
class UserManager;

/// A pack of a currency for real money, offered when a balance falls short.
struct CurrencyOffer {
    std::string text;
    Currency currency = Currency::None;
    int amount = 0;
    double price = 0;
    int payId = 0;
    std::function<void()> onBack;  ///< For when the player backs out; may be empty.
};

/// The ledger: where currencies are spent, where they and items are granted, and where real-money purchases start.
class GameCom final {
public:
    GameCom(UserManager& user, const TotalData& data, Compute& compute) : user_(user), data_(data), compute_(compute) {}

    /// Shows an offer to the player. Whoever shows it also runs the purchase and grants the pack.
    std::function<void(const CurrencyOffer&)> onOffer;

    /// Spends dollars or gold bars. A short balance stays as it is, opens the offer of that currency and gives false.
    /// Any other currency charges nothing and gives true.
    [[nodiscard]] bool Goldmode(Currency currency, std::int64_t cost) { return spend(currency, cost) == 0; }
    /// The same, but answers how much more a short balance needed, and 0 when it was spent.
    [[nodiscard]] std::int64_t spend(Currency currency, std::int64_t cost);

    /// Grants dollars or gold bars; any other currency does nothing.
    void GetGold(Currency currency, std::int64_t amount);
    /// Grants medkits or grenades; any other item does nothing.
    void Prop(int itemId, int amount);
    /// Grants a currency, medkits, grenades or a battle prop; any other item does nothing.
    void addProp(int itemId, int amount);
    /// Grants what a monster dropped, which may also be ammunition or packages of a currency.
    void grantDrop(int itemId, int count);
    /// Grants a gun with its first reserve, in the first loadout slot; an owned gun keeps its level, and when it was
    /// in the second slot, the first slot's gun takes its place there.
    void grantGun(int gunId);
    /// Grants the rewards for reaching a level.
    void grantLevelReward(int level);
    /// Grants ten gold bars, free of charge.
    void BuyGold();

    /// Starts a real-money purchase. The goods are for the handler to grant, on bridge_status::kSuccess.
    void RMBmode(int payId, const Bridge::Reply& onReply);

    /// Opens the offer of a pack of dollars or gold bars.
    void buyMoney(Currency currency);
    /// Sets what backing out of every later offer does.
    void setCall(std::function<void()> onBack) { onBack_ = std::move(onBack); }
    /// Clears that handler.
    void init() { onBack_ = nullptr; }

private:
    CurrencyOffer offerOf(Currency currency) const;
    std::int64_t balance(Currency currency) const;
    void setBalance(Currency currency, std::int64_t value);

    UserManager& user_;
    const TotalData& data_;
    Compute& compute_;
    std::function<void()> onBack_;
};

}  // namespace mg
