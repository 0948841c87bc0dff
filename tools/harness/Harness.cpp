/*
 * Runs one game at a time on a store, log, random source and sound that outlive it, so that a
 * profile carries over from one launch to the next. launch() builds the bridge and the game, and
 * must come before whatever needs a running game, since game() throws without one. Touches go to
 * the engine's dispatcher and are followed by a step, so the game has seen them when the call
 * returns. Waiting, tapping and dragging are built from those steps, while play() hands the loop
 * to the window instead.
 */
#include "harness/Harness.h"

#include <chrono>
#include <utility>

#include "core/GameWorld.h"
#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "engine/base/Steps.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/MemoryStore.h"
#include "engine/text/Label.h"
#include "harness/HearingAudio.h"
#include "harness/SourceTree.h"
#include "host/DesktopBridge.h"
#include "host/HeadlessDisplay.h"
#include "host/MixerAudio.h"
#include "host/SqliteStore.h"
#include "host/WindowDisplay.h"
#include "screens/Screen.h"
#include "ui/Dialage.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

/// Taps and drags use a finger of their own, so that they can happen while others are held.
constexpr int kTappingFinger = 99;

// A memory store belongs to the harness and not to the game, so it still holds its values after a
// relaunch.
std::unique_ptr<Store> openStore(const std::string& folder, Log& log) {
    if (folder.empty()) return std::make_unique<MemoryStore>();
    return std::make_unique<SqliteStore>(folder, log);
}

// A hidden or fully transparent node hides its whole subtree, so its children are not visited.
// Parents are listed before their children.
void collectWidgets(const Node& parent, const std::string& window, const std::string& path,
                    std::vector<ShownWidget>& found) {
    for (const NodePtr& child : parent.children()) {
        if (!child->isVisible() || child->opacity() == 0) continue;
        // A layout's unnamed root carries its file's name, which is no part of a path.
        const bool named = !child->name().empty() && !child->name().ends_with(".json");
        // An unnamed node hands its parent's path on unchanged. Under "Button_Medical", a child
        // "Label_01" becomes "Button_Medical/Label_01"; at the top, where the path is empty, it is
        // just "Label_01".
        const std::string own = !named ? path : path.empty() ? child->name() : path + "/" + child->name();
        if (auto* widget = dynamic_cast<Widget*>(child.get())) found.push_back({window, own, widget});
        collectWidgets(*child, window, own, found);
    }
}

}  // namespace

/// Notes each request and passes it on to the scripted bridge or the desktop's.
class Harness::RecordingBridge final : public Bridge {
public:
    // The target may refer to desktop_, a member of this same object, so desktop_ is declared
    // first and is built by then.
    RecordingBridge(ScriptedBridge* scripted, const std::string& country)
        : desktop_(country), target_(scripted != nullptr ? static_cast<Bridge&>(*scripted) : desktop_) {}

    void pay(const std::string& kind, const std::string& action, const std::string& first, const std::string& second,
             const std::string& third, Reply reply) override {
        // Noted before it is passed on, because the reply is moved away and the target may answer
        // at once.
        requests.push_back({kind, action, first, second, third});
        target_.pay(kind, action, first, second, third, std::move(reply));
    }

    std::vector<ScriptedBridge::Request> requests;

private:
    DesktopBridge desktop_;
    Bridge& target_;
};

// The log is declared before the store in the class, so it is ready when openStore hands it over.
Harness::Harness(const HarnessOptions& options)
    : assets(options.assets.empty() ? sourceAssets() : options.assets),
      log(Log::terminal(options.verbose)),
      random(options.seed),
      store(openStore(options.saveDir, log)),
      options_(options) {
    if (options.hears) {
        speaker_ = std::make_unique<MixerAudio>(assets, log);
        hearing_ = std::make_unique<HearingAudio>(*speaker_, audio);
    }
    // Past this point exactly one of display_ and window_ is made; a harness that does not draw
    // has neither.
    if (!options.draws) return;
    if (options.surface == Surface::Headless) {
        display_ = std::make_unique<HeadlessDisplay>(
            assets, log, options.pixels,
            options.drawsChanges ? HeadlessDisplay::Drawing::Changes : HeadlessDisplay::Drawing::Whole);
    } else {
        window_ = std::make_unique<WindowDisplay>(assets, log, options.surface == Surface::Fullscreen);
    }
}

// Defined here, where the types that the header only forward declares are complete, as unique_ptr
// needs. Members go in reverse order, so the game is destroyed before the bridge, displays and
// store that it was given.
Harness::~Harness() = default;

// The old game must be gone before its bridge is replaced, since it was given a bare pointer to
// it. With BridgeKind::None that pointer is null.
void Harness::launch() {
    if (game_) game_->close();
    endGame();
    // A new process has a new bridge, with no sign-ins and no open requests.
    scripted_ = {};
    if (options_.bridge != BridgeKind::None) {
        bridge_ = std::make_unique<RecordingBridge>(options_.bridge == BridgeKind::Scripted ? &scripted_ : nullptr,
                                                    options_.country);
    }
    Renderer* renderer = display_ ? &display_->renderer() : window_ ? &window_->renderer() : nullptr;
    Audio& sound = hearing_ ? *hearing_ : static_cast<Audio&>(audio);
    game_ = std::make_unique<Game>(
        Platform{assets, log, *store, sound, calendar, random, bridge_.get(), renderer, options_.tileGame});
    failureTold_ = false;
    // A game can have failed while it was being built, before any step would tell of it.
    tellFailure();
}

void Harness::tellFailure() {
    // The flag is set only once there is a failure. The first call after it swaps false for true
    // and logs; later calls find true and return, until launch() clears it.
    if (!game_->failure() || std::exchange(failureTold_, true)) return;
    log.error(*game_->failure());
}

// Unlike launch(), this does not call close() first.
void Harness::kill() {
    endGame();
}

void Harness::endGame() {
    // The game goes first, as the display can free only the pictures that nothing uses any more.
    game_.reset();
    // Without a frame to come, they would stay until the process ends.
    if (display_) display_->freeEnded();
}

Game& Harness::game() const {
    if (!game_) throw Error("no game is running");
    return *game_;
}

void Harness::set(const std::string& key, Store::Value value) {
    store->write(key, std::move(value));
    store->commit();
}

void Harness::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // The game is looked up afresh for each frame, so the callback may replace it between two
        // of them.
        game().step();
        tellFailure();
        if (afterStep) afterStep();
    }
}

void Harness::wait(double seconds) {
    step(stepsFor(seconds));
}

int Harness::until(const std::function<bool()>& condition, int limit, const std::string& what) {
    // The condition is tested before the first step, so one that already holds answers 0. A limit
    // of 3 allows 3 steps and 4 tests, the last of them after the third step.
    for (int frames = 0;; ++frames, step()) {
        if (condition()) return frames;
        if (frames >= limit) throw Error("waited " + std::to_string(limit) + " frames for " + what);
    }
}

int Harness::until(const std::string& window, int limit) {
    return until([&] { return shows(window); }, limit, window);
}

std::vector<std::string> Harness::windows() const {
    return context().windows.get_all_inshow();
}

bool Harness::shows(const std::string& window) const {
    return context().windows.get_win_status(window);
}

bool Harness::promptShows() const {
    return context().diale.isShown();
}

// The paths start below the view, whose own name is given as the window. The widget pointers own
// nothing and hold only while the game keeps those nodes.
std::vector<ShownWidget> Harness::widgets() const {
    std::vector<ShownWidget> found;
    for (const NodePtr& view : context().world.layers.get_layer_ui()->children()) {
        if (view->isVisible()) collectWidgets(*view, view->name(), "", found);
    }
    return found;
}

// Visibility is not checked here, which is why tap() asks isShown() for itself.
Node& Harness::node(const std::string& window, const std::string& path) const {
    for (const NodePtr& view : context().world.layers.get_layer_ui()->children()) {
        if (view->name() == window) return view->get(path);
    }
    throw Error(window + " is not on screen");
}

const std::string& Harness::text(const std::string& window, const std::string& path) const {
    const auto* label = dynamic_cast<const Label*>(&node(window, path));
    if (label == nullptr) throw Error(window + ": " + path + " is no label");
    return label->text();
}

void Harness::down(int finger, Vec2 point) {
    game().engine().touches().down(finger, point);
    step();
}

void Harness::move(int finger, Vec2 point) {
    game().engine().touches().move(finger, point);
    step();
}

void Harness::up(int finger, Vec2 point) {
    game().engine().touches().up(finger, point);
    step();
}

void Harness::back() {
    game().releaseKey(Key::Back);
    step();
}

// Takes two frames, one with the finger down and one after it is lifted.
void Harness::tap(Vec2 point) {
    down(kTappingFinger, point);
    up(kTappingFinger, point);
}

void Harness::tap(const std::string& window, const std::string& path) {
    const Node& target = node(window, path);
    if (!target.isShown()) throw Error(window + ": " + path + " is hidden");
    tap(target.worldBox().center());
}

void Harness::drag(Vec2 from, Vec2 to, int frames) {
    down(kTappingFinger, from);
    // With 10 frames from x = 0 to x = 100 the finger moves to 10, 20 and so on up to 100. The
    // press and the lift add a frame each, 12 in all.
    for (int frame = 1; frame <= frames; ++frame) move(kTappingFinger, from + (to - from) * frame / frames);
    up(kTappingFinger, to);
}

void Harness::answerPrompt(const std::string& button) {
    // While the prompt still has actions it is moving, and a tap aimed at a button's present place
    // could miss. promptShows() is tested first because node() throws when the view is absent.
    until([this] { return promptShows() && !node("diale", "Image_1").hasActions(); }, kPatience, "the prompt");
    tap("diale", button);
}

std::vector<ScriptedBridge::Request> Harness::takeRequests() {
    // The scripted bridge's own list is dropped, since the recording bridge has noted the same
    // requests, and the desktop's too.
    scripted_.takeRequests();
    return bridge_ ? std::exchange(bridge_->requests, {}) : std::vector<ScriptedBridge::Request>();
}

void Harness::reply(const std::string& status, const std::string& data) {
    // Starts as true, so that only a false from the bridge itself counts as having no open
    // request.
    bool answered = true;
    log.guard([&] { answered = scripted_.reply(status, data); });
    if (!answered) throw Error("no request is open");
}

HeadlessDisplay& Harness::display() const {
    if (!display_) throw Error("this harness does not draw");
    return *display_;
}

WindowDisplay& Harness::window() const {
    if (!window_) throw Error("this harness has no window");
    return *window_;
}

MixerAudio& Harness::speaker() const {
    if (!speaker_) throw Error("this harness does not hear");
    return *speaker_;
}

void Harness::drawFrame() {
    if (window_) {
        window_->show(game().engine());
    } else {
        display().draw(game().engine());
    }
}

int Harness::play(double seconds) {
    // Both lookups throw before anything runs. The game is then held by reference until the loop
    // ends, so afterStep must not launch or kill one here.
    WindowDisplay& display = window();
    Game& running = game();
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int steps = 0;
    display.run({.engine = running.engine(),
                 .step =
                     [&] {
                         running.step();
                         ++steps;
                         // The callback runs here as well, because these steps do not pass through
                         // Harness::step().
                         if (afterStep) afterStep();
                     },
                 .hasQuit = [&] { return running.hasQuit() || std::chrono::steady_clock::now() >= end; },
                 .input = {[&] { return running.secondFinger(); }, [&] { running.releaseKey(Key::Back); }}});
    return steps;
}

// Draws on the headless display, so a harness with a window gets an Error from display().
void Harness::shot(const std::string& path) const {
    display().capture(game().engine(), kBlack).savePng(path);
}

}  // namespace mg
