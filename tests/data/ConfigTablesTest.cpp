/*
 * Checks the configuration tables for complete rows, for references between tables that resolve,
 * and for sample values. Two small tests first pin down the containers: a Table is looked up by
 * record id, a List by a position that starts at one. The remaining tests share a fixture that
 * builds a TotalData, and they walk one table while looking up ids in another. Many lookups use
 * at(), which throws on a missing id or position, so a broken reference fails the test even where
 * no expectation names it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "data/TotalData.h"

namespace mg {
namespace {

using testing::ElementsAre;

class ConfigTables : public testing::Test {
protected:
    const TotalData data;
};

// Requires the ids to be exactly 1 to count, without gaps. A wrong size ends this helper before
// the loop but not the calling test, so the tables after it are still checked.
template <typename Record>
void expectIdsUpTo(const Table<Record>& table, int count) {
    ASSERT_EQ(table.size(), count);
    int id = 0;
    for (const Record& record : table) EXPECT_EQ(record.id, ++id);
}

TEST(Table, KeepsOneRecordAnIdInAscendingOrder) {
    // Id 7 is given twice and the later record replaces the earlier one, so its armour value is 3
    // and the size is 2. Iteration follows the ids, not the order given here.
    const Table<ArmorConfig> table{{7, 1}, {2, 2}, {7, 3}};
    EXPECT_EQ(table.size(), 2);
    EXPECT_EQ(table.begin()->id, 2);
    EXPECT_EQ(table.at(7).armorValue, 3);
    EXPECT_EQ(table.find(3), nullptr);
    EXPECT_THROW(table.at(8), std::out_of_range);
}

TEST(List, CountsFromOneAndChecksBothEnds) {
    const List<int> list{10, 20};
    EXPECT_EQ(list.at(1), 10);
    EXPECT_EQ(list.at(2), 20);
    EXPECT_THROW(list.at(0), std::out_of_range);
    EXPECT_THROW(list.at(3), std::out_of_range);
}

TEST_F(ConfigTables, HaveAllTheirRows) {
    expectIdsUpTo(data.data_achievementConfigs, 33);
    expectIdsUpTo(data.data_armorConfigs, 20);
    expectIdsUpTo(data.data_gunConfigs, 15);
    expectIdsUpTo(data.data_levelConfigs, 20);
    expectIdsUpTo(data.data_luckConfigs, 3);
    expectIdsUpTo(data.data_missionConfigs, 15);
    expectIdsUpTo(data.data_partnerConfigs, 5);
    expectIdsUpTo(data.data_shopEquipConfigs, 8);
    expectIdsUpTo(data.data_shopGoldConfigs, 6);
    expectIdsUpTo(data.data_shopMoneyConfigs, 5);
    expectIdsUpTo(data.data_shopRaidConfigs, 8);
    expectIdsUpTo(data.data_everydayConfigs, 7);
    expectIdsUpTo(data.data_firstConfigs, 1);
    expectIdsUpTo(data.data_lostConfigs, 5);
    expectIdsUpTo(data.data_newHandConfigs, 22);
    expectIdsUpTo(data.data_newHandStepConfigs, 22);
    expectIdsUpTo(data.data_mapConfigs, 10);
    expectIdsUpTo(data.data_tipsConfigs, 9);
    expectIdsUpTo(data.data_overseasConfigs, 6);
    expectIdsUpTo(data.table_stopDatastringcharging, 33);
    expectIdsUpTo(data.GamePay, 5);
    // Item ids are not a run from 1, since 65 is among them with just 37 rows, so the size alone
    // is compared.
    EXPECT_EQ(data.data_itemConfigs.size(), 37);
}

TEST_F(ConfigTables, GrantOnlyItemsThatTheLedgerKnowsAndThatHaveAPicture) {
    // Every source of items is first gathered into one list, duplicates included, so that a single
    // loop can apply the same two rules to each id.
    std::vector<int> granted;
    const auto grant = [&](const List<int>& ids) { granted.insert(granted.end(), ids.begin(), ids.end()); };
    // The four shop tables hold the same record type, so pointers to them fit in one list and no
    // table is copied.
    for (const auto* shop : {&data.data_shopEquipConfigs, &data.data_shopRaidConfigs, &data.data_shopGoldConfigs,
                             &data.data_shopMoneyConfigs}) {
        for (const auto& row : *shop) grant(row.itemType);
    }
    for (const auto& row : data.data_firstConfigs) grant(row.itemType);
    for (const auto& row : data.data_lostConfigs) grant(row.giveItemType);
    for (const auto& row : data.data_everydayConfigs) granted.push_back(row.item);
    for (const auto& row : data.data_levelConfigs) {
        for (const auto& reward : row.levelReward) granted.push_back(reward.item);
    }
    for (const auto& wheel : data.data_luckConfigs) {
        for (const auto& prize : wheel.rewardProbability) granted.push_back(prize.item);
    }
    for (const int id : granted) {
        EXPECT_LE(id, item::kLastProp);
        // An id without an item row makes at() throw here, so this line also proves that the item
        // exists.
        EXPECT_NE(data.data_itemConfigs.at(id).iconPng, "") << id;
    }
}

TEST_F(ConfigTables, NameOnlyGunsPropsAndProductsThatExist) {
    for (const auto& offer : data.data_lostConfigs) EXPECT_TRUE(data.data_gunConfigs.contains(offer.buyGun));
    for (const auto& offer : data.GamePay) EXPECT_TRUE(data.table_stopDatastringcharging.contains(offer.PayId));
    for (const auto& gun : data.data_gunConfigs) {
        // Goes from the gun to its ammunition item, whose fight picture must be the common bullet
        // picture.
        EXPECT_EQ(data.data_itemConfigs.at(item::ammunitionOfGun(gun.id)).fightPng, "bullet.png");
    }
    for (const auto& level : data.data_levelConfigs) {
        // Levels 1 to 14 must name an existing gun, and levels 15 to 20 must not. Comparing two
        // booleans checks both directions.
        EXPECT_EQ(data.data_gunConfigs.contains(level.unlockGun.at(1)), level.id <= 14);
        // A first entry of 0 means that the level unlocks no prop, and the check is skipped.
        if (const int prop = level.unlockItem.at(1)) {
            // The item states the level after the one whose row unlocks it: a prop in the row of
            // level 3 must say 4.
            EXPECT_EQ(data.data_itemConfigs.at(prop).unLockLevel, level.id + 1);
        }
    }
    for (const auto& row : data.data_missionConfigs) {
        EXPECT_EQ(row.type == MissionType::OwnProp, row.id >= 13);
        // The first value is read as an item id just for OwnProp missions; for other types the
        // left side is already true and the value is not looked at.
        EXPECT_TRUE(row.type != MissionType::OwnProp || item::isProp(row.value.at(1)));
    }
}

TEST_F(ConfigTables, EveryGunButTheFirstIsOfferedByALevelAndHasAnAmmunitionItemThatTheRulesKnow) {
    const int ammunition = static_cast<int>(
        std::ranges::count_if(data.data_itemConfigs, [](const ItemConfig& row) { return item::isAmmunition(row.id); }));
    // Together with the loop below, equal counts tie the ammunition items to the guns, so a new
    // gun needs an item as well.
    EXPECT_EQ(ammunition, data.data_gunConfigs.size());
    for (const auto& gun : data.data_gunConfigs) {
        SCOPED_TRACE(gun.name);
        EXPECT_TRUE(item::isAmmunition(item::ammunitionOfGun(gun.id)));
        // Gun n is unlocked by level n - 1, so gun 15 belongs to level 14. Gun 1 must be tested
        // first, because there is no level 0 and at(0) would throw.
        EXPECT_TRUE(gun.id == 1 || data.data_levelConfigs.at(gun.id - 1).unlockGun.at(1) == gun.id);
    }
}

TEST_F(ConfigTables, HaveAnEntryForEveryLevelAndStage) {
    for (const auto& gun : data.data_gunConfigs) {
        // Prices are counted against levelMax, but properties and proportions against topLevel(),
        // so extending a gun means keeping two different lengths in step.
        EXPECT_EQ(gun.updateDollarArray.size(), gun.levelMax) << gun.name;
        EXPECT_EQ(gun.updatePropertyArray.size(), gun.topLevel()) << gun.name;
        EXPECT_EQ(gun.updateProportion.size(), gun.topLevel()) << gun.name;
    }
    for (const auto& partner : data.data_partnerConfigs) {
        // For partners it is enough that the top level has an entry; the exact length is left
        // open.
        EXPECT_TRUE(partner.updateDollarArray.has(PartnerConfig::kTopLevel));
        EXPECT_TRUE(partner.updatePropertyArray.has(PartnerConfig::kTopLevel));
        EXPECT_TRUE(partner.updateProportion.has(PartnerConfig::kTopLevel));
    }
    for (const auto& row : data.data_missionConfigs) {
        EXPECT_EQ(row.rewardValue.size(), row.stages()) << row.id;
        EXPECT_EQ(row.opening.size(), row.stages()) << row.id;
    }
}

TEST_F(ConfigTables, ALentGunFightsWithItsOwnValuesAndAnOwnedOneWithItsLevels) {
    const auto& guns = data.data_gunConfigs;
    // Level 0 stands for a lent gun and reads the gun's own values, while levels from 1 read the
    // upgrade list. For gun 7 that is 300 harm against 280.
    EXPECT_EQ(guns.at(7).propertiesAt(0).harm, 300);
    EXPECT_EQ(guns.at(7).propertiesAt(1).harm, 280);
    EXPECT_EQ(guns.at(14).propertiesAt(0).bulletPackChangeTime, 4);
    EXPECT_EQ(guns.at(14).propertiesAt(1).bulletPackChangeTime, 5);
    EXPECT_EQ(guns.at(15).propertiesAt(1).bulletPack, 65);
    // Values need not grow with the level: this gun's pack drops from 65 to 22.
    EXPECT_EQ(guns.at(15).propertiesAt(2).bulletPack, 22);
    EXPECT_THAT(guns.at(10).updateDollarArray, ElementsAre(400000));
}

TEST_F(ConfigTables, RulesGiveTheExpectedRows) {
    const auto& levels = data.data_levelConfigs;
    EXPECT_EQ(levels.at(1).levelExp, 50);
    EXPECT_EQ(levels.at(20).levelExp, 25700);
    EXPECT_THAT(levels.at(2).levelReward, ElementsAre(ItemAmount{1, 2000}, ItemAmount{2, 2}, ItemAmount{3, 1}));
    EXPECT_THAT(data.data_mapConfigs.at(5).raidType.at(1), ElementsAre(61, 62, 63));
    // Both samples fit fifteen raids a map in groups of three: 9 * 15 + 4 * 3 + 1 = 148 for the
    // fifth group of map 10.
    EXPECT_THAT(data.data_mapConfigs.at(10).raidType.at(5), ElementsAre(148, 149, 150));
    EXPECT_EQ(data.data_mapConfigs.at(9).bgPng, "ditu1.jpg");
    EXPECT_EQ(data.data_itemConfigs.at(65).LanguageitemName, 2528);
    EXPECT_EQ(data.data_gunConfigs.at(15).LanguageDescription, 1020);
    EXPECT_EQ(data.data_achievementConfigs.at(15).Languageinfo, 1138);
    EXPECT_EQ(data.data_achievementConfigs.at(achievementOfPropSlot(2)).rewardValue, 30);
    EXPECT_THAT(data.data_shopEquipConfigs.at(2).itemType, ElementsAre(item::kGrenade, item::kMedkit));
    EXPECT_EQ(data.data_newHandConfigs.at(2).area.size(), 6);
    EXPECT_EQ(data.data_newHandConfigs.at(2).frame.size(), 5);
}

TEST_F(ConfigTables, RealMoneyPricesComeFromTheCatalogue) {
    // The comparison is exact, so a price that went through rounding or a narrower type would no
    // longer match.
    EXPECT_EQ(data.data_firstConfigs.at(1).buyRMB, 5.99);
    EXPECT_EQ(data.data_lostConfigs.at(2).costNewValue, 5.5);
    EXPECT_EQ(data.data_shopGoldConfigs.at(4).buy.value, 10);
    EXPECT_EQ(data.data_shopGoldConfigs.at(4).totalAmount(), 600);
    EXPECT_EQ(data.GamePay.at(GamePayConfig::kDollarsRow).PayMomey, 0);
    EXPECT_EQ(data.GamePay.at(GamePayConfig::kReviveRow).PayMomey, 1);
}

TEST_F(ConfigTables, EachLotteryPrizeCoversExactlyItsShareOfTheNumbers) {
    for (const LuckConfig& wheel : data.data_luckConfigs) {
        auto wins = List<int>::filled(11, 0);
        // Draws each possible number once and tallies the winning rows, so a prize with a share of
        // 3 must come up for exactly three numbers. Since each number lands in some row, the
        // shares also add up to kShares.
        for (int number = 1; number <= LuckConfig::kShares; ++number) ++wins.at(wheel.prizeRowOf(number));
        for (int row = 1; row <= wins.size(); ++row) EXPECT_EQ(wins.at(row), wheel.rewardProbability.at(row).share);
    }
}

TEST_F(ConfigTables, EachLotteryPrizeShowsWhatItPays) {
    for (const LuckConfig& wheel : data.data_luckConfigs) {
        for (int row = 1; row <= wheel.rewardProbability.size(); ++row) {
            SCOPED_TRACE(testing::Message() << "wheel " << wheel.id << ", row " << row);
            const int prize = wheel.rewardProbability.at(row).item;
            // Pictures and prizes are parallel lists joined by position, so moving a prize means
            // moving its picture too.
            const std::string& picture = wheel.iconpng.at(row);
            if (prize == item::kDollars) {
                EXPECT_TRUE(picture.starts_with("cash")) << picture;
            } else if (prize == item::kGold) {
                EXPECT_TRUE(picture.starts_with("gold")) << picture;
            } else {
                // Dollars and gold may use any picture of their family, but other prizes must show
                // the very icon of the item.
                EXPECT_EQ(picture, data.data_itemConfigs.at(prize).iconPng);
            }
        }
    }
}

}  // namespace
}  // namespace mg
