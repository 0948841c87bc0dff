#pragma once

#include "data/Table.h"
#include "data/config/BuildSettings.h"
#include "data/config/Globals.h"
#include "data/config/Goals.h"
#include "data/config/Guns.h"
#include "data/config/Items.h"
#include "data/config/Levels.h"
#include "data/config/MapPages.h"
#include "data/config/Offers.h"
#include "data/config/Partners.h"
#include "data/config/Purchases.h"
#include "data/config/Rewards.h"
#include "data/config/Shops.h"
#include "data/config/Tutorial.h"
#include "data/monsters/MonsterCatalogue.h"
#include "data/raids/RaidCatalogue.h"

namespace mg {

class Strings;

/// Every table and catalogue of the game. It is built once at start-up and handed out as a const reference; only its
/// owner changes it afterwards, by calling localize() when the language has been chosen.
class TotalData final {
public:
    /// Builds every table. The display texts stay empty until localize() has run.
    explicit TotalData(const BuildFlags& buildFlags = {}, Links buildLinks = {});

    /// Fills every display text from the string id in its `Language...` twin, in the current language.
    void localize(const Strings& strings);

    /// The one row of game-wide settings.
    const GlobalConfig& global() const { return data_globalConfigs.at(1); }

    /// The record of a fight, from the table that its raid mode selects. Throws std::out_of_range if there is none.
    const RaidConfig& raid(RaidMode mode, int id) const;

    BuildFlags flags;
    Links links;

    // The purchase catalogue by pay id. It comes first, since the other tables take their real-money prices from it.
    Table<Product> table_stopDatastringcharging = makeProducts();
    Table<GamePayConfig> GamePay = makeGamePayConfigs(table_stopDatastringcharging);

    // The configuration tables.
    Table<GlobalConfig> data_globalConfigs{GlobalConfig{}};
    Table<GunConfig> data_gunConfigs = makeGunConfigs();
    Table<ItemConfig> data_itemConfigs = makeItemConfigs(data_gunConfigs);
    Table<ArmorConfig> data_armorConfigs = makeArmorConfigs();
    Table<PartnerConfig> data_partnerConfigs = makePartnerConfigs();
    Table<LevelConfig> data_levelConfigs = makeLevelConfigs(data_gunConfigs);
    Table<ShopConfig> data_shopEquipConfigs = makeShopEquipConfigs();
    Table<ShopConfig> data_shopRaidConfigs = makeShopRaidConfigs();
    Table<ShopConfig> data_shopGoldConfigs = makeShopGoldConfigs(table_stopDatastringcharging);
    Table<ShopConfig> data_shopMoneyConfigs = makeShopMoneyConfigs();
    Table<FirstConfig> data_firstConfigs = makeFirstConfigs(table_stopDatastringcharging);
    Table<LostConfig> data_lostConfigs = makeLostConfigs(table_stopDatastringcharging);
    Table<OverseasConfig> data_overseasConfigs = makeOverseasConfigs(links);
    Table<LuckConfig> data_luckConfigs = makeLuckConfigs();
    Table<EverydayConfig> data_everydayConfigs = makeEverydayConfigs();
    Table<MissionConfig> data_missionConfigs = makeMissionConfigs();
    Table<AchievementConfig> data_achievementConfigs = makeAchievementConfigs(data_gunConfigs);
    Table<MapConfig> data_mapConfigs = makeMapConfigs();
    Table<NewHandStepConfig> data_newHandStepConfigs = makeNewHandStepConfigs();
    Table<NewHandConfig> data_newHandConfigs = makeNewHandConfigs();
    Table<TipsConfig> data_tipsConfigs = makeTipsConfigs();

    // The monster and raid catalogues.
    Table<MonsterConfig> monsterConfigs = makeMonsterConfigs();
    Table<RaidConfig> data_raidConfigs = makeStoryRaids();
    Table<RaidConfig> data_raid_WConfigs = makeEndlessRaids();
    Table<RaidConfig> data_raid_JConfigs = makeBonusRaids(data_raidConfigs);
};

}  // namespace mg
