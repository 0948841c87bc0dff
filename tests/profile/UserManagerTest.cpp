/*
 * Drives the user manager over in-memory stores and checks what it reads, writes and reports.
 * Damage is imitated by writing raw values straight into the store and reading them back through
 * the getters, while the captured log shows whether a repair was reported. A relaunch is played by
 * calling init() again or by building a second manager over the same store. FragileStore adds the
 * loss of whatever was not committed before the restart.
 */
#include "profile/ProfileFixture.h"

namespace mg {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using UserManagerTest = ProfileFixture;

// Fixes the integer type before the conversion to Value, so that a literal such as 0 or 1 cannot
// end up as the bool that a Value also holds.
Store::Value number(std::int64_t value) {
    return value;
}

/// A store whose power can be cut: only what was committed is still there afterwards.
class FragileStore final : public Store {
public:
    // Reads see writes that are not yet committed, as they would in the running program.
    std::optional<Value> read(const std::string& key) const override { return written_.read(key); }
    void write(const std::string& key, Value value) override {
        // With 2 left, two writes pass and the third throws before it changes anything. A count
        // that starts at -1 moves away from zero, so no write fails.
        if (writesLeft-- == 0) throw std::runtime_error("power cut");
        written_.write(key, std::move(value));
    }
    void commit() override { committed_ = written_; }
    void restart() { written_ = committed_; }

    int writesLeft = -1;

private:
    MemoryStore written_;
    MemoryStore committed_;
};

TEST_F(UserManagerTest, TheFirstStartWritesValidDefaults) {
    const std::pair<std::string, Store::Value> expected[] = {
        {"GameFirst", true},
        {"FirstGame", false},
        {"BgSong", true},
        {"Money", number(20000)},
        {"Gold", number(0)},
        {"level", number(1)},
        {"kit", number(2)},
        {"Sensitivity", number(60)},
        {"Luckmout3", number(1)},
        {"luck_refre", number(kToday)},
        {"EndlessTimer", number(kToday)},
        {"fisttimedata", number(0)},
        {"CheckpointData", "1,2,3"s},
        {"Chapter", "1,1,1,1"s},
        {"sendLock", "0"s},
        {"button", "1,1,1,1"s},
        {"Freebag", "0,0,0,0,0,0"s},
        {"UnlockDayTask", "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"s},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(store.read(key), value) << key;
    // An absent key is not damage: the getter falls back to 0, and the log must still be empty at
    // the end.
    EXPECT_FALSE(store.read("dayend"));
    EXPECT_EQ(user.getDayend(), 0);
    // Reading every list that has a rule brings any default that breaks its own rule into the log.
    for (const auto& [key, rule] : ProfileKeys(data).lists) user.getCharts(key);
    EXPECT_EQ(log.errorText, "");
}

TEST_F(UserManagerTest, ARelaunchKeepsTheProfileAndAppliesItsSwitches) {
    std::string switches;
    user.onMusicSwitched = [&](bool on) { switches += on ? "M" : "m"; };
    user.onSoundSwitched = [&](bool on) { switches += on ? "S" : "s"; };
    // More than 32 bits can hold, so a narrowing on the way to the store or back would show.
    user.setMoney(5'000'000'000);
    user.setBgSongState(false);
    user.init();
    EXPECT_EQ(user.getMoney(), 5'000'000'000);
    // The first m comes from setBgSongState(false); init() then announces both switches, music
    // before sound, which adds m and S.
    EXPECT_EQ(switches, "mmS");
}

TEST_F(UserManagerTest, AFirstStartBrokenOffAnywhereIsMadeGoodByTheNext) {
    bool finished = false;
    // Cuts the power after 0, 1, 2 and so on writes until one start gets through, so each gap
    // between two writes is tried.
    for (int writes = 0; !finished; ++writes) {
        FragileStore fragile;
        fragile.writesLeft = writes;
        try {
            UserManager(fragile, data, calendar, log).init();
            finished = true;
        } catch (const std::runtime_error&) {
        }
        // The start that just gets through has used up its count to 0, and without this the
        // relaunch would throw at its first write.
        fragile.writesLeft = -1;
        fragile.restart();
        UserManager relaunched(fragile, data, calendar, log);
        // The flag may be set only after a complete start. As restart() drops uncommitted writes,
        // this also requires init() to commit by itself.
        EXPECT_EQ(relaunched.getOpenGameFirst(), finished);
        relaunched.init();
        EXPECT_EQ(relaunched.getMoney(), 20000);
        EXPECT_TRUE(relaunched.getSoundState());
    }
}

TEST_F(UserManagerTest, AChargeAndItsGoodsLastTogetherOrNotAtAll) {
    for (const bool stepEnds : {false, true}) {
        FragileStore fragile;
        UserManager buyer(fragile, data, calendar, log);
        GameCom till(buyer, data, compute);
        buyer.init();
        ASSERT_TRUE(till.Goldmode(Currency::Dollars, 500));
        till.addProp(item::kMedkit, 1);
        // Neither the charge nor the goods may commit alone: without this commit both fall back,
        // from 19500 and 3 to 20000 and 2.
        if (stepEnds) fragile.commit();
        fragile.restart();
        EXPECT_EQ(buyer.getMoney(), stepEnds ? 19500 : 20000);
        EXPECT_EQ(buyer.getkit(), stepEnds ? 3 : 2);
    }
}

TEST_F(UserManagerTest, ADamagedNumberReadsAsTheNearestValidOneAndIsReportedOnce) {
    // Levels run from 1 to 20. Digits stored as text still count, so "7" gives 7, and digits too
    // long for 64 bits go to the upper end; other text and a bool give 1.
    const std::pair<Store::Value, int> cases[] = {
        {number(99), 20},
        {number(0), 1},
        {number(-4), 1},
        {"7"s, 7},
        {"junk"s, 1},
        {true, 1},
        {"99999999999999999999"s, 20},
    };
    for (const auto& [stored, level] : cases) {
        store.write("level", stored);
        EXPECT_EQ(user.getlevel(), level);
        // The repair touches only the value returned; reading leaves the damaged entry in the
        // store.
        EXPECT_EQ(store.read("level"), stored);
    }
    EXPECT_THAT(log.errorText, HasSubstr("\"level\""));
    // The first and the last mention coincide, so seven damaged reads made one report. The check
    // before it rules out that both searches found nothing.
    EXPECT_EQ(log.errorText.find("\"level\""), log.errorText.rfind("\"level\""));
}

TEST_F(UserManagerTest, ADamagedListKeepsItsGoodEntriesInPlace) {
    // Missing or unreadable entries take the default of their own position, and numbers outside
    // the range go to its nearest end: "7,x,999" becomes 7, the default 2 and the limit 153.
    // Fractions are cut off and surplus entries dropped. In Lock the limit depends on the gun,
    // hence 4, 5 and 2 from the same 9.
    const std::tuple<std::string, Store::Value, List<int>> cases[] = {
        {"CheckpointData", "7"s, {7, 2, 3}},
        {"CheckpointData", "7,x,999"s, {7, 2, 153}},
        {"CheckpointData", ",8,12.7,4"s, {1, 8, 12}},
        {"Chapter", "11,0"s, {10, 1, 1, 1}},
        {"MercenaryData", "6,-1,3"s, {5, 0, 3, 0, 0}},
        {"Lock", "9,0,0,0,9,0,0,0,0,9"s, {4, 0, 0, 0, 5, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0}},
        {"sendLock", number(3), {3}},
        {"sendLock", ""s, {0}},
        {"sendLock", "16,2,3"s, {15, 2}},
    };
    for (const auto& [key, stored, expected] : cases) {
        // Each case gets its own log and manager, as a key already reported might otherwise stay
        // silent the second time.
        CapturedLog reports;
        store.write(key, stored);
        EXPECT_EQ(UserManager(store, data, calendar, reports).getCharts(key), expected) << key;
        EXPECT_THAT(reports.errorText, HasSubstr(key));
    }
}

TEST_F(UserManagerTest, TheNumberOfLoadoutSlotsIsKept) {
    // One slot and two slots are both valid lengths, so the shorter list must not be padded.
    for (const List<int>& slots : {List<int>{4}, List<int>{4, 0}}) {
        user.setScendGunLock(slots);
        EXPECT_EQ(user.getScendGunLock(), slots);
    }
    EXPECT_EQ(log.errorText, "");
}

TEST_F(UserManagerTest, ValuesThatDependOnOthersCannotPointPastThem) {
    user.setMercenaryIndex(2);
    // The index is checked when it is read, not when it is set: 2 reads as 0 while the second
    // entry is 0, and comes back without being set again once that entry is 1.
    EXPECT_EQ(user.getMercenaryIndex(), 0);
    user.setMercenaryData({0, 1, 0, 0, 0});
    EXPECT_EQ(user.getMercenaryIndex(), 2);

    user.setGuideId(2);
    user.setGuideIdIndex(40);
    EXPECT_EQ(user.getGuideIdIndex(), 5);
}

TEST_F(UserManagerTest, ADamagedFirstStartFlagDoesNotWipeTheProfile) {
    // Gold, the checkpoint data and FirstGame are moved off their defaults here, so defaults
    // written by mistake would be noticed.
    user.setGold(77);
    user.setCheckpointData({4, 5, 6});
    user.setrefTimer(9);
    user.setFirstGame(true);
    for (const Store::Value& damaged : {Store::Value(false), Store::Value("junk"s), Store::Value(number(0))}) {
        store.write("GameFirst", damaged);
        user.init();
        EXPECT_THAT(log.errorText, testing::HasSubstr("GameFirst"));
        EXPECT_EQ(user.getGold(), 77);
        EXPECT_THAT(user.getCheckpointData(), ElementsAre(4, 5, 6));
        EXPECT_EQ(user.getrefTimer(), 9);
        EXPECT_TRUE(user.getFirstGame());
    }
}

TEST_F(UserManagerTest, ATutorialStepThatCannotBeReadIsTheFirstOrAfterAWonFightPastTheLast) {
    // Numbers below 1 count as unreadable here and are not raised to 1: with three wins, -5 gives
    // 23, as a missing step does.
    const struct {
        std::optional<Store::Value> stored;
        int wins;
        int step;
    } cases[] = {{std::nullopt, 0, 1}, {std::nullopt, 3, 23}, {"junk"s, 0, 1}, {"junk"s, 3, 23},
                 {number(0), 3, 23},   {number(-5), 3, 23},   {"7"s, 3, 7},    {number(7), 3, 7}};
    for (const auto& [stored, wins, step] : cases) {
        MemoryStore profile;
        profile.write("passControl", number(wins));
        if (stored) profile.write("GuideId", *stored);
        EXPECT_EQ(UserManager(profile, data, calendar, log).getGuideId(), step) << wins;
        // The same, for a profile that has lost its first-start flag as well.
        UserManager restarted(profile, data, calendar, log);
        restarted.init();
        EXPECT_EQ(restarted.getGuideId(), step) << wins;
    }
}

TEST_F(UserManagerTest, AnyOtherKeyHoldsAListOfAnyLength) {
    EXPECT_TRUE(user.getCharts("other").empty());
    user.setCharts({-3, 0, 12}, "other");
    EXPECT_THAT(user.getCharts("other"), ElementsAre(-3, 0, 12));
    EXPECT_THAT(user.getListstring("other"), ElementsAre("-3", "0", "12"));
    user.setCharts({}, "other");
    // An emptied list is stored as empty text, which keeps the key present.
    EXPECT_EQ(store.read("other"), Store::Value(""s));
    EXPECT_EQ(log.errorText, "");
}

}  // namespace
}  // namespace mg
