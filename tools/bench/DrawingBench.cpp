/*
 * Times whole frames crowded with objects of one kind on the real renderer, and requires such a
 * frame to fit in one draw call. Each benchmark scatters its objects over a Canvas's scene and
 * then hands the benchmark loop to measure(). The sprites stay unchanged between frames, while the
 * labels get new text inside the timed part.
 */
#include <benchmark/benchmark.h>

#include "bench/Measuring.h"
#include "engine/Engine.h"
#include "engine/base/AssetFolder.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "harness/SourceTree.h"
#include "host/HeadlessDisplay.h"

namespace mg {
namespace {

/// An empty scene on the real renderer.
struct Canvas {
    Vec2 anywhere() { return {random.fraction() * kScreen.width, random.fraction() * kScreen.height}; }

    /// Times whole frames, down to the last pixel, and fails the run unless each is one draw call.
    void measure(
        benchmark::State& state, const std::function<void()>& change = [] {}) {
        // Drawn once untimed, so that work done only for a first frame stays out of the figures.
        display.draw(engine);
        for ([[maybe_unused]] auto frame : state) {
            change();
            display.draw(engine);
        }
        state.counters["drawCalls"] = display.drawCalls();
        require(state, display.drawCalls() == 1, "the frame took more than one draw call");
    }

    // Members are built in this order and destroyed in reverse: the display needs the assets and
    // the log, and the engine uses the display's renderer, so it must be gone before the display.
    AssetFolder assets{sourceAssets()};
    Log log{Log::terminal(false)};
    HeadlessDisplay display{assets, log};
    Engine engine{assets, log, &display.renderer()};
    Random random{1};
};

void thousandSprites(benchmark::State& state) {
    const std::array<std::string, 4> symbols{"skull", "star", "heart", "grenade"};
    Canvas canvas;
    for (std::size_t index = 0; index < 1000; ++index) {
        // Neighbours in the scene take different pictures (0 skull, 1 star, 4 skull again), so one
        // draw call has to span several pictures.
        auto& sprite =
            canvas.engine.scene().add<Sprite>("CUI/game/Kit/icon/" + symbols[index % symbols.size()] + ".png");
        sprite.setPosition(canvas.anywhere());
        sprite.setRotation(canvas.random.between(0, 359));
        sprite.setScale(0.5);
    }
    canvas.measure(state);
}
BENCHMARK(thousandSprites)->UseRealTime()->Unit(benchmark::kMillisecond);

void hundredChangingLabels(benchmark::State& state) {
    Canvas canvas;
    std::vector<Label*> labels;
    for (int index = 0; index < 100; ++index) {
        labels.push_back(&canvas.engine.scene().add<Label>("0", "CUI/game/Font/number.fnt"));
        labels.back()->setPosition(canvas.anywhere());
    }
    canvas.measure(state, [&] {
        for (Label* label : labels) label->setText(std::to_string(canvas.random.between(0, 99999)));
    });
}
BENCHMARK(hundredChangingLabels)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mg
