#pragma once

#include <gtest/gtest.h>

#include "FakeWindows.h"
#include "battle/Battle.h"
#include "battle/enemies/BattleTarget.h"
#include "core/GameWorld.h"
#include "data/TotalData.h"
#include "data/text/Strings.h"
#include "engine/Engine.h"
#include "engine/base/AssetFolder.h"
#include "engine/platform/MemoryStore.h"
#include "engine/platform/Random.h"
#include "harness/FixedCalendar.h"
#include "harness/RecordingAudio.h"
#include "harness/TempFolder.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "support/CapturedLog.h"

namespace mg {

/// The battle on the real engine, tables and profile, under a fake HUD. So that the rules can be held to exact
/// numbers whatever the art does, every figure is a dummy with round timings, every monster is a box with a head, and
/// the guns neither stray nor hit critically. Every gun has a thousand rounds.
class BattleFixture : public testing::Test {
protected:
    static constexpr int kSecond = 60;
    /// The frame of a dummy's attack at which its blow lands.
    static constexpr int kBlowFrame = 20;
    // In a monster's own coordinates.
    static constexpr Vec2 kHead{0, 180};
    static constexpr Vec2 kBelly{0, 80};

    /// `Real` leaves the assets and the tables as the player gets them.
    enum class Art { Dummies, Real };

    explicit BattleFixture(Art art = Art::Dummies);
    ~BattleFixture() override;

    /// Enters a raid as its briefing and loadout would.
    void enter(int raidId, RaidMode mode = RaidMode::Story);
    /// Enters a raid that spawns nothing by itself and cannot be won.
    void enterEmptyField(RaidMode mode = RaidMode::Story);
    void hire(int mercenaryId);
    void takeProp(int slot);

    void step(int frames = 1);
    /// Steps until the condition holds, and answers how many steps that took. Fails after two minutes.
    int stepUntil(const std::function<bool()>& condition);

    BattleTarget& spawn(int monsterId);
    /// Spawns a monster, moves it to a point and gives it the step that it needs to take its size there.
    BattleTarget& place(int monsterId, Vec2 point);
    /// Drags the picture until this point of it lies under the crosshair.
    void aimAt(Vec2 point);
    /// Fires one shot at a point of the picture, at once.
    void shoot(Vec2 point);
    /// The same at a point of a monster's own coordinates.
    void shoot(const BattleTarget& target, Vec2 spot) { shoot(target.get_position() + spot * target.scale()); }

    /// A record to tamper with.
    template <typename Record>
    static Record& edit(Table<Record>& table, int id) {
        return *std::ranges::find(table, id, &Record::id);
    }

    TempFolder folder;
    AssetFolder assets;
    CapturedLog log;
    Engine engine{assets, log};
    Random random{1};
    RecordingAudio audio{assets};
    MemoryStore store;
    FixedCalendar calendar;
    TotalData data;
    Strings strings{assets};
    UserManager user{store, data, calendar, log};
    GameDataManager progress{user, data};
    GameWorld world{engine, audio, store};
    FakeWindows hud;
    Battle battle{{engine, random, world, data, strings, user, progress, hud}};
    GameFireSence& scene = battle.scene;
    GameSenceManager& manager = battle.manager;

private:
    void writeAssets();
    void simplifyTables();
};

}  // namespace mg
