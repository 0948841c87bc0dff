/*
 * Launches the game to its menu, then drives its tick and watchdog, its texture sweep, a few
 * windows and the bridge wrappers. Some tests work on the running game's own states and windows.
 * Others build their objects around a separate scripted bridge, which keeps the game's own
 * requests out of the lists they compare.
 */
#include "app/GameStateManager.h"
#include "engine/Engine.h"
#include "engine/draw/TextureCache.h"
#include "engine/widgets/CheckButton.h"
#include "screens/armoury/DlgYBPrompt.h"
#include "spare/DlgSetter.h"
#include "spare/bridge/BridgeTestScreen.h"
#include "spare/bridge/SdkMgr.h"
#include "spare/console/AppMessages.h"
#include "spare/console/DeveloperConsole.h"
#include "support/GameTest.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

using Request = ScriptedBridge::Request;
using testing::ElementsAre;

class DormantGame : public GameTest {
protected:
    void SetUp() override { launchToMenu(); }

    ScriptedBridge bridge;
};

TEST_F(DormantGame, StartUpOnlyNamesTheClient) {
    EXPECT_THAT(game().states().resources().client().login(), testing::EndsWith("user=00000000000"));
    wait(2);
    // Start-up leaves the tick off, so two seconds pass without being counted.
    EXPECT_EQ(game().states().tick().get_total_seconds(), 0);
    EXPECT_EQ(context().windows.find_window("CYBPrompt"), nullptr);
}

// The silence is counted from the reset at 10 s. At 80.5 s no box has shown; one more second
// brings it, with the count standing at 81.
TEST_F(DormantGame, TheWatchdogStopsTheTickForGoodAfterSeventySilentSeconds) {
    const DeveloperConsole console(game().engine());
    std::vector<std::string> boxes;
    const AppMessages messages(log, console, [&](const std::string& text, const auto&) { boxes.push_back(text); });
    GameTick& tick = game().states().tick();
    // Despite its name, this call is what puts up the box.
    tick.onConnectionLost = [&] { messages.close_connect_message(); };
    tick.start_game_tick();
    wait(10);
    tick.reset_connect_check_count();
    wait(70.5);
    EXPECT_EQ(tick.get_total_milliseconds(), 80'500);
    EXPECT_THAT(boxes, ElementsAre());
    wait(1);
    EXPECT_THAT(boxes, ElementsAre("connect fail!"));
    tick.start_game_tick();
    wait(5);
    EXPECT_EQ(tick.get_total_seconds(), 81);
}

TEST_F(DormantGame, TheTickSweepsTexturesOnlyWhenTheyAreDirty) {
    // A weak pointer does not keep the texture alive, so it shows whether the cache has dropped
    // it.
    const std::weak_ptr unused = game().engine().textures().get("ui/common_1.png");
    game().states().tick().start_game_tick();
    wait(1);
    EXPECT_FALSE(unused.expired());
    game().states().resources().set_resource_dirty();
    wait(0.1);
    EXPECT_TRUE(unused.expired());
}

TEST_F(DormantGame, TheSettingsWindowsSwitchesSpringBackAndItCloses) {
    GameUIManager& registry = context().windows;
    registry.registerWindow(DlgSetter::kName, [this] { return std::make_unique<DlgSetter>(context()); });
    registry.show_window(DlgSetter::kName);
    const auto& music = dynamic_cast<CheckButton&>(node(DlgSetter::kName, "Music"));
    tap(DlgSetter::kName, "Music");
    EXPECT_TRUE(music.isSelected());
    registry.find_window<DlgSetter>(DlgSetter::kName)->InitChek();
    tap(DlgSetter::kName, "Music");
    EXPECT_FALSE(music.isSelected());
    tap(DlgSetter::kName, "Close");
    EXPECT_FALSE(shows(DlgSetter::kName));
}

TEST_F(DormantGame, TheUnusedPromptShowsAndClosesOnlyTheRecordCard) {
    GameUIManager& registry = context().windows;
    registry.show_window("CShare");
    registry.show_window("CYBPrompt");
    // Called on the prompt, this closes CShare and leaves the prompt itself open.
    registry.find_window<DlgYBPrompt>("CYBPrompt")->FunButtleClear();
    EXPECT_TRUE(shows("CYBPrompt"));
    EXPECT_FALSE(shows("CShare"));
}

TEST_F(DormantGame, TheBridgeTestScreenSendsOneRequestAtATime) {
    sdk_test line(&bridge);
    BridgeTestScreen screen(line);
    Node& stage = game().engine().scene().add<Node>();
    screen.star(stage);
    tap(stage.get("Button_8").worldPosition());
    // The first request is still unanswered, so this tap sends nothing; after the reply the next
    // one goes through.
    tap(stage.get("Button_1").worldPosition());
    bridge.reply("1");
    tap(stage.get("Button_3").worldPosition());
    EXPECT_THAT(bridge.takeRequests(),
                ElementsAre(Request{"leaderbords", "submit", "100"}, Request{"myFacebook", "facebooklogout"}));

    bridge.reply("0");
    std::string status;
    // The answer comes at once and is "1", though the bridge last replied "0".
    screen.callback(9, [&](const std::string& answer, const std::string&) { status = answer; });
    EXPECT_EQ(status, "1");
    EXPECT_FALSE(line.isPaying());
}

TEST_F(DormantGame, TheSecondWrappersGuardOnlyTheirPurchases) {
    std::string replies;
    const auto noting = [&](const char* name) {
        return [&replies, name](const auto&, const auto&) { replies += name; };
    };
    SdkMgr wrappers(&bridge, log);
    // An empty item, an empty text and a missing callback are refused. Each call returns false, so
    // the || chain runs all three.
    EXPECT_FALSE(wrappers.pay("", noting("none")) || wrappers.stat("") || wrappers.share({}));
    // The second purchase also returns true, but while the first is open it is dropped: only "7"
    // reaches the bridge, and only the first callback runs. The other kinds of request are not
    // held back.
    EXPECT_TRUE(wrappers.pay("7", noting("first")) && wrappers.pay("8", noting("second")));
    EXPECT_TRUE(wrappers.stat("won") && wrappers.ads() && wrappers.share(noting(" shared")));
    EXPECT_THAT(bridge.takeRequests(),
                ElementsAre(Request{"Pay", "7"}, Request{"Stat", "won"}, Request{"Ads"}, Request{"Share"}));
    while (bridge.reply("1")) continue;
    EXPECT_EQ(replies, "first shared");

    SdkMgr alone(nullptr, log);
    EXPECT_FALSE(alone.pay("7", noting("none")) || alone.stat("won") || alone.ads() || alone.share(noting("none")));
}

}  // namespace
}  // namespace mg
