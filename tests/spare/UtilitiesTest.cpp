/*
 * Checks small helpers one by one: text and number formatting, arc and fan geometry, one-shot
 * timers, a key-value table in a database file, and an object pool. Most are plain calls with
 * worked values. The timer tests step an engine from the scene fixture and read its captured log,
 * and the database test closes and reopens its file to see what lasts.
 */
#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "spare/util/Callback.h"
#include "spare/util/MoreGameUtils.h"
#include "spare/util/MoreUtils.h"
#include "spare/util/SQL.h"
#include "spare/util/mPoolMemory.h"
#include "support/SceneFixture.h"

namespace mg {
namespace {

using testing::HasSubstr;
using testing::Not;
using OneShot = SceneFixture;

TEST(MoreUtils, WritesTexts) {
    // Whole days drop out: the remaining 3661 seconds are 1 hour, 1 minute and 1 second.
    EXPECT_EQ(Utils::second_to_24time_str(86400 + 3661), "1:1:1");
    EXPECT_EQ(Utils::second_to_24time_str(-5), "0:0:0");
    // 3725 seconds are 1:02:05, and this form leaves the hour out.
    EXPECT_EQ(Utils::second_to_24time_str_with0(3725), "02:05");
    // Only the lowest byte is written, and that of 256 is 0.
    EXPECT_EQ(Utils::hex_to_dec(256), "00");
    EXPECT_EQ(Utils::c3_dec_to_hex(256), "000100");
    // Positions count characters, not bytes, from 1 and with both ends included. A range past the
    // end gives an empty text.
    EXPECT_EQ(Utils::get_chinese_char("一二三四", 2, 3), "二三");
    EXPECT_EQ(Utils::get_chinese_char("一二", 5, 9), "");
    // The function takes 2^31 off its argument first. The 1,000,000,000 seconds left fall in
    // September 2001.
    EXPECT_EQ(Utils::get_custom_format_time("%Y-%m", 1'000'000'000 + 2'147'483'648LL), "2001-09");

    CapturedLog log;
    Utils::print_table_key_value(log, {{"outer", {{"inner", 2}}}});
    EXPECT_THAT(log.debugText, testing::AllOf(HasSubstr("......inner 2"), Not(HasSubstr("outer"))));
}

TEST(MoreUtils, RoundsAndPicksNumbers) {
    EXPECT_EQ(Utils::math_round(2.5), 3);
    // Halves round upwards, not away from zero: -2.5 gives -2.
    EXPECT_EQ(Utils::math_round(-2.5), -2);
    // Bytes and bits count from 1 at the low end: byte 1 is 0x56, and byte 2 is 0x34.
    EXPECT_EQ(Utils::get_byte_by_position(0x123456, 2), 0x34);
    EXPECT_EQ(Utils::get_bit_by_position(0b100, 3), 1);
    EXPECT_EQ(Utils::complement_to_num(255), -1);
    EXPECT_EQ(Utils::complement_to_num(5), 5);
}

TEST(MoreGameUtils, AnArcPassesThroughItsThreePoints) {
    // In the second case the start and the middle lie opposite each other about x = 0.
    for (const auto& [from, to] : {std::pair<Vec2, Vec2>{{0, 0}, {10, 0}}, {{-5, 2}, {15, 8}}}) {
        // The middle lies at x = 5 in both cases, (0 + 10) / 2 and (-5 + 15) / 2, so the check at
        // 5 below suits both. The last argument is the height there above the start.
        const gameutils::Parabola arc = gameutils::calc_hit_fly_abc(from, to, 5);
        EXPECT_NEAR(gameutils::get_hit_flyY(arc, from.x), from.y, 1e-9);
        EXPECT_NEAR(gameutils::get_hit_flyY(arc, 5), from.y + 5, 1e-9);
        EXPECT_NEAR(gameutils::get_hit_flyY(arc, to.x), to.y, 1e-9);
    }
    // Start and end share x = 1, and no parabola over x can have two heights there.
    EXPECT_THROW(gameutils::calc_hit_fly_abc({1, 0}, {1, 9}, 5), Error);
}

TEST(MoreGameUtils, FansAndTurnsGoClockwise) {
    const Vec2 below = gameutils::get_fan_center_pos(0, 0, 50, kPi / 2);
    EXPECT_NEAR(below.y, -50, 1e-9);
    EXPECT_TRUE(gameutils::is_point_infan(below.x, below.y, 0, 0, 60, kPi / 2, 1));
    EXPECT_FALSE(gameutils::is_point_infan(0, 50, 0, 0, 60, kPi / 2, 1));
    // This point lies on the side away from the fan, as (0, 50) does, but so near the centre that
    // it counts as inside.
    EXPECT_TRUE(gameutils::is_point_infan(0, 4, 0, 0, 60, kPi / 2, 1));
    // The offset (10, 0) turned 90 degrees clockwise is (0, -10), so y becomes 1 - 10 = -9.
    EXPECT_NEAR(gameutils::get_angle_pos(1, 1, 11, 1, 90).y, -9, 1e-9);
    // (3, 4) is 5 away, so distance 10 along the same line ends at (6, 8).
    EXPECT_NEAR(gameutils::get_point_by_dist(0, 0, 3, 4, 10).y, 8, 1e-9);
}

TEST_F(OneShot, CallsOnceUnlessCancelled) {
    std::vector<double> calls;
    callback once(engine);
    const auto note = [&](double seconds) { calls.push_back(seconds); };
    once.start(2, note);
    // A pending callback refuses a second start; once it has fired, as further down, it can be
    // started again.
    EXPECT_THROW(once.start(1, note), Error);
    step(600);
    EXPECT_THAT(calls, testing::ElementsAre(testing::DoubleNear(2, 1e-9)));

    once.start(1, note);
    callback::print_running(engine);
    EXPECT_THAT(log.debugText, HasSubstr("UtilitiesTest.cpp"));
    once.cancel();
    step(600);
    EXPECT_EQ(calls.size(), 1U);
}

TEST_F(OneShot, TheSelfTestStopsItsFastTimerAfterTenSeconds) {
    testtimer(engine);
    step(600);
    EXPECT_THAT(log.debugText, testing::AllOf(HasSubstr("timer:1"), HasSubstr("cb1:2"), HasSubstr("bye bye timer0")));
    // Emptied so that the last check can compare the whole text: 120 further steps log one slow
    // tick and nothing from the stopped timer.
    log.debugText.clear();
    step(120);
    EXPECT_EQ(log.debugText, "timer:2\n");
}

TEST(SQL, KeepsRowsAndTakesAnyTextAsData) {
    const TempFolder folder;
    // Both names would change the statement if they were pasted into SQL unquoted or unescaped.
    // The table name would then drop "kept", which the last check reads.
    const std::string table = "t\"; DROP TABLE kept; --";
    const std::string key = "' OR '1'='1";
    SQL sql;
    EXPECT_THROW(sql.createTable("kept"), Error);
    sql.open(folder.path() + "/tables.db");
    sql.createTable("kept");
    sql.createTable(table);
    sql.insertData("a", "1", table);
    sql.insertData(key, "2", table);
    EXPECT_THROW(sql.insertData("a", "again", table), Error);
    EXPECT_THROW(sql.insertData(std::string(31, 'k'), "", table), Error);
    sql.updateData(key, "it's", table);

    sql.close();
    // Reading after a reopen shows that the rows are in the file and not just in the connection.
    sql.open(folder.path() + "/tables.db");
    EXPECT_EQ(sql.getDataInfo(key, table), "it's");
    sql.deleteData(key, table);
    EXPECT_EQ(sql.getDataInfo(key, table), std::nullopt);
    EXPECT_EQ(sql.getDataInfo("a", table), "1");
    sql.deleTable(table);
    EXPECT_THROW(sql.getDataInfo("a", table), Error);
    // An empty result, where a dropped table throws, shows that "kept" still exists.
    EXPECT_EQ(sql.getDataInfo("a", "kept"), std::nullopt);
}

TEST(PoolMemory, HandsOutInOrderAndIsEmptyOnlyAfterAMiss) {
    mPoolMemory<int> pool;
    EXPECT_TRUE(pool.GetEmpty());
    pool.CreateMemory(std::make_shared<int>(1));
    pool.FreeMemory(std::make_shared<int>(2));
    EXPECT_EQ(*pool.GetMemory(), 1);
    EXPECT_EQ(*pool.GetMemory(), 2);
    // Both objects are out, but the pool reports empty only once a request has come back with
    // null.
    EXPECT_FALSE(pool.GetEmpty());
    EXPECT_EQ(pool.GetMemory(), nullptr);
    EXPECT_TRUE(pool.GetEmpty());
}

}  // namespace
}  // namespace mg
