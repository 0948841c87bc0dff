/*
 * Drives timers, armatures, effects, music and the text helpers and compares what comes out with
 * fixed expectations. The fixture builds a GameWorld on an Engine whose log and audio can be read
 * back, and game time moves on when a test calls step(). The timer and effect tests act, step a
 * known number of times and then look again, so their results depend on the engine's step length.
 * The last test needs no world and calls the helpers directly.
 */
#include "core/GameWorld.h"

#include "core/ActionConfig.h"
#include "core/LogLine.h"
#include "core/Timer.h"
#include "core/Utils.h"
#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "engine/platform/MemoryStore.h"
#include "harness/RecordingAudio.h"
#include "harness/SourceTree.h"
#include "support/SceneFixture.h"

namespace mg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class GameWorldTest : public testing::Test {
protected:
    GameWorldTest() { world.layers.init(engine.scene()); }
    // The destructor body runs before the members are destroyed, so the engine is cleared while
    // the world, audio and store still exist.
    ~GameWorldTest() override { engine.clear(); }

    void step(int steps) {
        while (steps-- > 0) engine.step();
    }

    // Declaration order matters: the engine takes the assets and log, and the world takes the
    // engine, audio and store. Destruction runs in reverse, so the world goes first.
    AssetFolder assets{sourceAssets()};
    CapturedLog log;
    RecordingAudio audio{assets};
    MemoryStore store;
    Engine engine{assets, log};
    GameWorld world{engine, audio, store};
};

TEST_F(GameWorldTest, ATimerRefusesASecondStartAndEndsWithItsOwner) {
    std::vector<double> calls;
    {
        timer ticking(engine);
        ticking.start(0.5, [&](double seconds) { calls.push_back(seconds); });
        EXPECT_THROW(ticking.start(0, [](double) { ADD_FAILURE(); }), Error);
        // Sixty steps make one second, so a 0.5 second timer fires twice here. The refused start
        // above leaves the running one untouched.
        step(60);
        ticking.stop();
        ticking.stop();
        ticking.start(1, [&](double seconds) { calls.push_back(seconds); });
        step(60);
        timer::print_running(engine);
    }
    // The timer's owner has gone out of scope, so two more seconds must add nothing to the three
    // recorded calls.
    step(120);
    EXPECT_THAT(calls, ElementsAre(0.5, 0.5, 1));
    EXPECT_THAT(log.debugText, HasSubstr("GameWorldTest.cpp"));
    EXPECT_THAT(log.debugText, testing::Not(HasSubstr("timer 2")));
}

TEST_F(GameWorldTest, ArmatureIdsGrowUntilAllAreDestroyed) {
    world.armatureManager.addKind("Plain", [this] { return std::make_shared<Armature>(world); });
    EXPECT_EQ(world.create_armature("Plain", {}), 1);
    EXPECT_EQ(world.create_armature("Plain", {}), 2);
    EXPECT_EQ(world.armatures().at(2)->get_parent(), world.layers.get_layer_model());
    world.destroy_armature(2);
    world.destroy_armature(2);
    EXPECT_THROW(world.create_armature("Unknown", {}), Error);
    // Id 3 is not handed out after the failed creation: the next armature gets 4. Destroying id 2
    // twice is harmless and does not free it for reuse.
    EXPECT_EQ(world.create_armature("Plain", {}), 4);
    EXPECT_FALSE(world.armatureManager.create_armature_by_id(4, "Plain", {}));
    world.destroy_allarmature();
    EXPECT_EQ(world.create_armature("Plain", {}), 1);
}

TEST_F(GameWorldTest, ANewArmatureSkipsAnIdThatWasChosenByHand) {
    world.armatureManager.addKind("Plain", [this] { return std::make_shared<Armature>(world); });
    world.armatureManager.create_armature_by_id(1, "Plain", {});
    EXPECT_EQ(world.create_armature("Plain", {}), 2);
}

TEST_F(GameWorldTest, ALogLineIsFormattedWhole) {
    log_line(log, "%s is %d%%", "loading", 35);
    EXPECT_THAT(log.debugText, HasSubstr("loading is 35%"));
}

TEST_F(GameWorldTest, AnEffectPlaysOnceAndTakesItselfAway) {
    Node& layer = *world.layers.get_layer_effect();
    std::weak_ptr<Effect> watched;
    {
        const auto effect = world.effect("effect_boom");
        effect->set_parent(&layer);
        effect->play("no such action", true);
        effect->play("playeffect", true);
        // A weak pointer does not keep the effect alive, so its expiry shows when the scene lets
        // go of it.
        watched = effect;
    }
    step(30);
    EXPECT_EQ(watched.lock()->frame().texture->path(), "models/effect_boom_1.png");
    step(1);
    EXPECT_EQ(watched.lock()->frame().texture->path(), "models/effect_boom_2.png");
    // 30 + 1 + 16 makes 47 steps, with the effect still there; the 48th removes it.
    step(16);
    EXPECT_FALSE(watched.expired());
    step(1);
    EXPECT_TRUE(watched.expired());
}

TEST_F(GameWorldTest, MusicRemembersItsTrackAndHeedsItsSwitch) {
    const std::string track = "sounds/mainbgSound.mp3";
    AudioManager& sound = world.audio;
    sound.playBackgroundMusicNoCover(track, true);
    sound.playBackgroundMusicNoCover(track, true);
    sound.playBackgroundMusic("", true);
    sound.stopBackgroundMusic();
    sound.playBackgroundMusicNoCover(track, true);
    // Four play calls give three starts, because repeating a track that is already playing adds
    // none. Reading the list also empties it, so the later check sees new starts alone.
    EXPECT_THAT(audio.takeStarted(), ElementsAre(track, track, track));

    sound.set_is_play_music(false);
    sound.set_play_sound_effect(false);
    sound.playBackgroundMusic("sounds/LuckBG.mp3", true);
    EXPECT_FALSE(sound.playEffect("sounds/Button.mp3"));
    EXPECT_THAT(audio.takeStarted(), IsEmpty());
    EXPECT_TRUE(sound.isBackgroundMusicPlaying());
}

TEST(Utils, TextsAndDirections) {
    EXPECT_THAT(Utils::Split("1,,2,", ","), ElementsAre("1", "", "2", ""));
    EXPECT_THAT(Utils::Split("", ","), ElementsAre(""));
    // Fractions are cut off, negative times count as zero, and hours and days appear once reached:
    // 90061 is 86400 + 3600 + 60 + 1.
    for (const auto& [seconds, text] : {std::pair{0.0, "0:00"},
                                        {-70.0, "0:00"},
                                        {59.9, "0:59"},
                                        {60.0, "1:00"},
                                        {68.0, "1:08"},
                                        {600.0, "10:00"},
                                        {3599.0, "59:59"},
                                        {3725.0, "1:02:05"},
                                        {86400.0, "1天0:00:00"},
                                        {90061.0, "1天1:01:01"}}) {
        EXPECT_EQ(Utils::formatTime2(seconds), text);
    }
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            // The table is indexed from 0, so each offset is raised by one: (-1, 1) reads row 0,
            // column 2. Standing still gives 3 whatever the table's centre holds.
            const int expected = dx == 0 && dy == 0 ? 3 : action_config::DIRETIONS_MAP.at(dx + 1).at(dy + 1);
            EXPECT_EQ(action_config::get_direction_by_xy(dx, dy), expected) << dx << ' ' << dy;
        }
    }
}

}  // namespace
}  // namespace mg
