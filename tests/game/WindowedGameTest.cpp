#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/base/Steps.h"
#include "engine/text/Fonts.h"
#include "harness/VirtualDesktop.h"
#include "support/GameTest.h"

namespace mg {
namespace {

/// Made before the game's window, which opens on it.
struct OwnDesktop {
    const VirtualDesktop desktop;
};

/// The game in a real window, which shows of each frame what differs from the one before.
class WindowedGameTest : public OwnDesktop, public GameTest {
protected:
    WindowedGameTest() : GameTest({.draws = true, .surface = Surface::Window}) {}

    /// Steps and shows each frame.
    void show(double seconds) {
        for (int frame = 0; frame < stepsFor(seconds); ++frame) {
            step();
            drawFrame();
        }
    }
};

TEST_F(WindowedGameTest, AWindowOfNewTextsOpensWhenALongSessionHasFilledTheGlyphCache) {
    launchToMenu();
    show(0.5);
    // What a long evening of play leaves: figures, captions and prices in sizes that no window shows now.
    Fonts& fonts = context().engine.fonts();
    const Typeface& face = fonts.typeface(Face::Display);
    const unsigned glyph = face.shape(U"W").front().id;
    // It stops a little short of the budget, which the new window's first texts then pass.
    const auto fillTo = [&](int pixels, double size) {
        for (; fonts.glyphs().pixelCount() < pixels; size += 0.01)
            fonts.glyphs().get(face, {.glyph = glyph, .size = size});
    };
    fillTo(GlyphCache::kPixelBudget - 20'000, 100);
    fillTo(GlyphCache::kPixelBudget - 500, 10);

    // The first card's new glyphs take the cache past its budget halfway through a frame that has drawn others.
    tap("Menu", "Mercenaries");
    show(1);
    EXPECT_TRUE(shows("Mercenary"));
    EXPECT_LT(fonts.glyphs().pixelCount(), GlyphCache::kPixelBudget) << "the cache has started afresh";
}

}  // namespace
}  // namespace mg
