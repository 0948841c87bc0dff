// Opens the bridge test screen in place of the game, and prints each request that its buttons send.

#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/Engine.h"
#include "engine/base/AssetFolder.h"
#include "engine/base/Log.h"
#include "harness/SourceTree.h"
#include "host/DesktopBridge.h"
#include "host/WindowDisplay.h"
#include "profile/sdk_test.h"
#include "spare/bridge/BridgeTestScreen.h"

namespace mg {
namespace {

/// The desktop's bridge, with every exchange written out.
class PrintingBridge final : public Bridge {
public:
    // Stands between the screen and the desktop's bridge: the request is printed before it is
    // passed on, so its line comes first even if the reply arrives within the call. The printed
    // line has the kind, the action and the first argument; all five texts are passed on.
    void pay(const std::string& kind, const std::string& action, const std::string& first, const std::string& second,
             const std::string& third, Reply reply) override {
        std::cout << "request: " << kind << ' ' << action << ' ' << first << std::endl;
        // The reply is captured by value, because a reference to the parameter would dangle if the
        // bridge answered after this function had returned.
        desktop_.pay(kind, action, first, second, third, [reply](const std::string& status, const std::string& data) {
            std::cout << "reply: " << status << ' ' << data << std::endl;
            reply(status, data);
        });
    }

private:
    DesktopBridge desktop_{"US"};
};

// Each object here is handed to one declared below it, so the order matters both for making them
// and for their destruction in reverse.
void run(const AssetFolder& assets, Log& log, int steps) {
    WindowDisplay display(assets, log, false);
    PrintingBridge bridge;
    sdk_test line(&bridge);
    BridgeTestScreen screen(line);
    Engine engine(assets, log, &display.renderer());
    screen.star(engine.scene());
    // With steps at 0 the count never ends the run. The input is an empty optional, so no touch
    // comes from it.
    display.run({.engine = engine,
                 .step = [&] { engine.step(); },
                 .hasQuit = [&] { return steps > 0 && engine.stepCount() >= steps; },
                 .input = {[] { return std::optional<Vec2>(); }, [] {}}});
}

}  // namespace
}  // namespace mg

int main(int count, char** arguments) {
    std::string assets = mg::sourceAssets();
    int steps = 0;
    CLI::App parser("Tries out the native bridge.", "marrowgate-bridge-test");
    parser.add_option("--assets", assets, "Where the pictures and layouts are");
    parser.add_option("--steps", steps, "End after this many steps");
    // The macro returns from main by itself on a bad option or on --help, so nothing below runs
    // then.
    CLI11_PARSE(parser, count, arguments);

    mg::Log log(mg::Log::terminal(true));
    log.guard([&] { mg::run(mg::AssetFolder(assets), log, steps); });
    // The exit code rests on what the log has counted, so a run that reported anything fails.
    return log.reportCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
