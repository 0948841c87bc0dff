#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/base/AssetFolder.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Store.h"
#include "harness/FixedCalendar.h"
#include "harness/RecordingAudio.h"
#include "harness/ScriptedBridge.h"

namespace mg {

class HeadlessDisplay;
class MixerAudio;
class Node;
class WindowDisplay;
class Widget;

enum class BridgeKind { Desktop, None, Scripted };

/// Where a harness that draws shows its frames.
enum class Surface { Headless, Window, Fullscreen };

struct HarnessOptions {
    std::string saveDir;  ///< Without one the profile is kept in memory.
    std::uint64_t seed = 1;
    BridgeKind bridge = BridgeKind::Desktop;
    std::string country = "US";
    bool draws = false;                   ///< Whether there is a renderer, which `shot` needs.
    Surface surface = Surface::Headless;  ///< A window, which `play` needs, needs a display and no `shot`.
    Size pixels = kScreen;                ///< The size of a headless surface, into which the screen is letterboxed.
    bool drawsChanges = false;            ///< Whether a headless surface draws only what changes, as a window does.
    bool verbose = false;
    std::string assets;     ///< By default those of this checkout.
    bool tileGame = false;  ///< Whether the side game opens in place of the menu.
    bool hears = false;     ///< Whether it plays its sound on the sound device, rather than noting what starts.
};

/// A widget that is on screen.
struct ShownWidget {
    std::string window;
    std::string path;  ///< The names from the layout's root down.
    Widget* widget = nullptr;
};

/// Runs the real game without a display or a clock, through the same touches as a player's. What cannot be done
/// as asked is an Error.
class Harness {
public:
    static constexpr int kPatience = 1800;

    explicit Harness(const HarnessOptions& options = {});
    virtual ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    /// Ends the running game, if any, as closing its window would, and starts one on the same store.
    void launch();
    /// Ends the running game without warning, as a crash between two steps would.
    void kill();
    bool isRunning() const { return game_ != nullptr; }
    Game& game() const;
    ScreenContext& context() const { return game().context(); }

    /// Stores a value for the next launch, or the running game, to find.
    void set(const std::string& key, Store::Value value);

    void step(int frames = 1);
    void wait(double seconds);
    /// Steps until the condition holds, and answers the frames that it took.
    int until(const std::function<bool()>& condition, int limit = kPatience, const std::string& what = "the condition");
    /// Steps until the window is in the visible set.
    int until(const std::string& window, int limit = kPatience);

    /// The visible set, bottom first.
    std::vector<std::string> windows() const;
    bool shows(const std::string& window) const;
    bool promptShows() const;
    std::vector<ShownWidget> widgets() const;
    /// The node at a path of a window that is on screen; "diale" names the prompt.
    Node& node(const std::string& window, const std::string& path) const;
    const std::string& text(const std::string& window, const std::string& path) const;

    // Each of these is followed by one frame.
    void down(int finger, Vec2 point);
    void move(int finger, Vec2 point);
    void up(int finger, Vec2 point);
    void back();

    void tap(Vec2 point);
    /// Taps the centre of a widget that is shown, whatever may lie over it.
    void tap(const std::string& window, const std::string& path);
    /// Drags in even moves, one a frame.
    void drag(Vec2 from, Vec2 to, int frames = 10);
    /// Waits for the prompt to have slid in, and taps one of its buttons.
    void confirmPrompt() { answerPrompt("Button_20"); }
    void cancelPrompt() { answerPrompt("Button_25"); }

    /// The bridge requests since the last call.
    std::vector<ScriptedBridge::Request> takeRequests();
    /// Answers the scripted bridge's oldest open request.
    void reply(const std::string& status, const std::string& data = {});
    /// Leaves it unanswered for good.
    void ignoreRequest() { scripted_.ignore(); }
    int openRequests() const { return scripted_.openCount(); }

    /// Whether it draws headless.
    bool draws() const { return display_ != nullptr; }
    HeadlessDisplay& display() const;
    WindowDisplay& window() const;
    /// The sound device that a harness which hears plays on.
    MixerAudio& speaker() const;
    /// Draws the running game's frame on whichever surface there is.
    void drawFrame();
    /// Plays in the window in real time, as a player's game runs, and answers the steps taken.
    int play(double seconds);
    void shot(const std::string& path) const;

    AssetFolder assets;
    Log log;
    FixedCalendar calendar;
    Random random;
    RecordingAudio audio{assets};
    const std::unique_ptr<Store> store;
    /// Called after every step, whoever asked for it.
    std::function<void()> afterStep;

private:
    class RecordingBridge;

    void answerPrompt(const std::string& button);
    /// Ends the game, and frees its pictures from the display that outlives it.
    void endGame();
    /// Prints the reason that the game failed, once, as the program does as it ends.
    void tellFailure();

    HarnessOptions options_;
    ScriptedBridge scripted_;
    std::unique_ptr<RecordingBridge> bridge_;
    std::unique_ptr<HeadlessDisplay> display_;
    std::unique_ptr<WindowDisplay> window_;
    std::unique_ptr<MixerAudio> speaker_;
    std::unique_ptr<Audio> hearing_;  ///< The speaker, with what starts on it noted in `audio`.
    std::unique_ptr<Game> game_;
    bool failureTold_ = false;
};

}  // namespace mg
