/*
 * Launches a game from a given profile, then lets a Monkey loose on it and fails if an exception
 * escapes. The profiles range from a new game to one far advanced, and a derived fixture does the
 * same for the tile game. One seed, read from the environment, goes to both the harness and the
 * Monkey.
 */
#include "harness/monkey/Monkey.h"

#include <iostream>

#include "profile/UserManager.h"
#include "screens/tiles/TileGrid.h"
#include "support/Environment.h"
#include "support/GameTest.h"

namespace mg {
namespace {

/// MONKEY_FRAMES sets the length of each run, MONKEY_SEED picks other runs, and MONKEY_DRAWS=0 makes them faster.
class MonkeyTest : public GameTest {
protected:
    explicit MonkeyTest(bool tileGame = false)
        : GameTest({.seed = seed(),
                    .bridge = BridgeKind::Scripted,
                    .draws = numberFromEnvironment("MONKEY_DRAWS", 1) != 0,
                    .tileGame = tileGame}) {}

    // Static because the constructor calls it for the base class's arguments, before this object's
    // own part exists.
    static std::uint64_t seed() { return numberFromEnvironment("MONKEY_SEED", 1); }

    void playFrom(const Profile& profile) {
        launchWith(profile);
        play();
    }

    // Needs a launched game. The check is an EXPECT, so the windows reached are printed even when
    // the run throws, which helps to find where it stopped.
    void play() {
        Monkey monkey(*this, seed());
        EXPECT_NO_THROW(monkey.play(numberFromEnvironment("MONKEY_FRAMES", 20000)));
        std::cout << "Reached:";
        for (const std::string& window : monkey.windowsSeen()) std::cout << ' ' << window;
        std::cout << '\n';
    }
};

TEST_F(MonkeyTest, CannotBreakANewGame) {
    playFrom({});
}

TEST_F(MonkeyTest, CannotBreakAGameUnderWay) {
    // The lists have one place per gun: the equipped gun 3 has 1 in Lock and 300 rounds.
    playFrom({{"FirstGame", true},
              {"GuideId", 20},
              {"level", 4},
              {"Money", 60000},
              {"Gold", 60},
              {"Lock", "3,1,1,0,0,0,0,0,0,0,0,0,0,0,0"},
              {"bulletNum", "900,60,300,0,0,0,0,0,0,0,0,0,0,0,0"},
              {"sendLock", "3"},
              {"CheckpointData", "16,14,15"},
              {"passControl", 13}});
}

TEST_F(MonkeyTest, CannotBreakAFinishedGame) {
    playFrom({{"FirstGame", true},
              {"GuideId", 23},
              {"level", 20},
              {"Money", 9000000},
              {"Gold", 20000},
              {"Lock", "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"},
              {"bulletNum", "900,900,900,900,900,900,900,900,900,900,900,900,900,900,900"},
              {"sendLock", "15,9"},
              {"MercenaryData", "5,5,1,1,0"},
              {"MercenaryIndex", 2},
              {"CheckpointData", "151,152,153"},
              {"Chapter", "10,6,1,1"},
              {"passControl", 150},
              {"killZombies", 9000},
              {"killboss", 60}});
}

class TileMonkeyTest : public MonkeyTest {
protected:
    TileMonkeyTest() : MonkeyTest(true) {}
};

TEST_F(TileMonkeyTest, CannotBreakTheSideGame) {
    // A level that cannot be won, since even senseless taps pass the first few.
    launchWith({{"FirstGame", true}, {"GuideId", 23}});
    // The board has to be in the profile before Resume is tapped, since that tap is what takes the
    // game into it.
    context().user.setLastGameData({.map = TileGrid::dealt(random).colours(), .levels = 30});
    until("mainUI");
    tap("mainUI", "Resume");
    play();
}

}  // namespace
}  // namespace mg
