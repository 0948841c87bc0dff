/*
 * Builds the rules that the stored profile must keep: for every key its value at the first start
 * and, for numbers and lists, the range it may take. The constructor runs one builder for each
 * kind of value, and UserManager then uses the finished maps both to write the defaults and to
 * check what it reads. Limits on ids, levels and stages come from the sizes and records of the
 * data tables. They are worked out once, at construction, so a later change to a table would not
 * reach them.
 */
#include "profile/ProfileKeys.h"

#include <limits>

#include "data/TotalData.h"
#include "data/raids/Checkpoints.h"
#include "profile/StoredStates.h"

namespace mg {

namespace {

constexpr NumberRule kCount{};
// A list holds numbers, so its switches are stored as 0 or 1. These two rules differ only in the
// value at the first start.
constexpr NumberRule kOffSwitch{0, 0, 1};
constexpr NumberRule kOnSwitch{1, 0, 1};
// A leap year has 366 days, so the limit must not be lowered to 365.
constexpr NumberRule kDayStamp{0, 0, 366};
// Balances use the whole 64-bit range, unlike the plain counts, so they must be read through
// wideNumber() and not cut down to an int.
constexpr std::int64_t kMaxBalance = std::numeric_limits<std::int64_t>::max();
constexpr int kTileCells = 100;
constexpr int kTileColours = 5;
constexpr int kLastTileLevel = 1000;  // Far beyond play, and its target still fits an int.

// Starts at 0, which for an id means none, and for a level means not owned.
constexpr NumberRule fromZeroTo(std::int64_t max) {
    return {0, 0, max};
}
// For values that count from 1 and have no empty state: both the first value and the lower limit
// are 1.
constexpr NumberRule fromOneTo(std::int64_t max) {
    return {1, 1, max};
}

ListRule repeated(int count, NumberRule entry) {
    return {std::vector(static_cast<std::size_t>(count), entry)};
}

// Makes one rule for each record in the table's order, so the limits can differ from position to
// position. Use repeated() where they are all alike.
template <typename Record, typename RuleOf>
ListRule oneForEach(const Table<Record>& table, RuleOf ruleOf) {
    ListRule rule;
    for (const Record& record : table) rule.entries.push_back(ruleOf(record));
    return rule;
}

/// A track starts at its own number and ends one step past its last checkpoint.
NumberRule track(int number) {
    return {number, number, kCheckpointCount + number};
}

std::map<std::string, bool> flagKeys() {
    return {
        {"GameFirst", true},      {"BgSong", true},    {"Sound", true}, {"FirstGame", false}, {"SupportPackage", false},
        {"WQPromptFirst", false}, {"DiaFirst", false}, {"Scb", false},  {"ScFirst", false},   {"DXFirst", false},
    };
}

// Where a rule names only some of its fields, the others keep the defaults of NumberRule.
// "Grenade", for example, starts at 2 and may go from 0 to kMaxCount, while "Sensitivity" starts
// at 60 and stops at 100.
std::map<std::string, NumberRule> numberKeys(const TotalData& data) {
    std::map<std::string, NumberRule> keys{
        {"Money", {.initial = 20000, .max = kMaxBalance}},
        {"Gold", fromZeroTo(kMaxBalance)},
        {"level", fromOneTo(data.data_levelConfigs.size())},
        {"Experience", kCount},
        {"Grenade", {.initial = 2}},
        {"kit", {.initial = 2}},
        {"Armorlevel", fromOneTo(data.data_armorConfigs.size())},
        {"ArmorHP", kCount},
        {"Use", fromZeroTo(data.data_gunConfigs.size())},
        {"MercenaryIndex", fromZeroTo(data.data_partnerConfigs.size())},
        {"passControl", kCount},
        {"killZombies", kCount},
        {"killboss", kCount},
        {"GuideId", fromOneTo(NumberRule::kMaxCount)},
        {"GuideIdIndex", kCount},
        {"Sensitivity", {.initial = 60, .max = 100}},
        {"luck_refre", kDayStamp},
        {"EndlessTimer", kDayStamp},
        {"fisttimedata", kDayStamp},
        {"EndlessChall", fromZeroTo(data.global().endlessBuyGold.size())},
        {"day", fromZeroTo(data.data_everydayConfigs.size())},
        {"dayend", kOffSwitch},
        {"topup", fromZeroTo(topup::kBought)},
        {"IcoWidth", {.initial = 47}},
        {"Icoheight", {.initial = 47}},
        {"CoolingTime", kCount},
        {"TileTips", kCount},
        {"TileBest", kCount},
        {"TileDiamonds", {.initial = 20}},
        {"TileLevel", fromZeroTo(kLastTileLevel)},
        {"TileScore", kCount},
    };
    // The wheels come from a table, so their keys are built from the ids: wheel 2 gets
    // "Luckmout2", which starts with that wheel's freeTimes. A wheel added to the table gets its
    // key here without further work.
    for (const LuckConfig& wheel : data.data_luckConfigs) {
        keys[ProfileKeys::freeDraws(wheel.id)] = {.initial = wheel.freeTimes};
    }
    return keys;
}

std::map<std::string, ListRule> listKeys(const TotalData& data) {
    const int guns = data.data_gunConfigs.size();
    const int partners = data.data_partnerConfigs.size();
    const NumberRule page = fromOneTo(data.data_mapConfigs.size());
    // One past the last region is a valid value too.
    const NumberRule area = fromOneTo(MapConfig::kRegions + 1);
    const auto gunLevel = [](const GunConfig& gun) { return fromZeroTo(gun.topLevel()); };
    // The extra stage stands for a finished mission: one with 3 stages may hold 1 to 4, and 4
    // means that nothing is left to do.
    const auto stage = [](const MissionConfig& mission) { return fromOneTo(mission.stages() + 1); };
    // "sendLock" has two rules but one optional entry, so its shortest form has 2 - 1 = 1 entry,
    // and that is how it starts. The other lists have a fixed length.
    return {
        {"Props", repeated(prop_slot::kCount, kCount)},
        {"Lock", oneForEach(data.data_gunConfigs, gunLevel)},
        {"bulletNum", repeated(guns, kCount)},
        {"Cooling", repeated(guns, fromZeroTo(100))},
        {"GunToview", repeated(guns, kOffSwitch)},
        {"sendLock", {.entries = {fromZeroTo(guns), fromZeroTo(guns)}, .optionalEntries = 1}},
        {"MercenaryData", repeated(partners, fromZeroTo(PartnerConfig::kTopLevel))},
        {"PartnerToview", repeated(partners, kOffSwitch)},
        {"CheckpointData", {{track(1), track(2), track(3)}}},
        {"Chapter", {{page, area, {.initial = 1}, {.initial = 1}}}},
        {"achiever", repeated(service_record::kLength, kCount)},
        {"achievement", repeated(data.data_achievementConfigs.size(), fromZeroTo(achievement_state::kClaimed))},
        {"DayTask", repeated(data.data_missionConfigs.size(), kCount)},
        {"UnlockDayTask", oneForEach(data.data_missionConfigs, stage)},
        {"Freebag", repeated(data.data_overseasConfigs.size(), fromZeroTo(kFreeOfferClaimed))},
        {"button", repeated(offer_flag::kCount, kOnSwitch)},
        {"ZPANFirst", repeated(4, kOnSwitch)},
        {"payCheckpoin", repeated(4, kOnSwitch)},
        {"TileMap", repeated(kTileCells, fromZeroTo(kTileColours))},
    };
}

}  // namespace

ProfileKeys::ProfileKeys(const TotalData& data) : flags(flagKeys()), numbers(numberKeys(data)), lists(listKeys(data)) {}

}  // namespace mg
