/*
 * Fills a glyph cache past its pixel budget within one frame and watches its textures through weak
 * pointers, to hold it to the rule that glyphs go at the start of a frame, all at once, and only
 * when the budget is exceeded.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/AssetFolder.h"
#include "engine/text/Fonts.h"
#include "harness/SourceTree.h"

namespace mg {
namespace {

TEST(GlyphCacheTest, KeepsAFramesGlyphsTillTheNextFrameAndOnlyThenStartsAfreshWhenItHasOutgrownItsBudget) {
    const AssetFolder assets(sourceAssets());
    Fonts fonts(assets);
    const Typeface& face = fonts.typeface(Face::Body);
    const unsigned glyph = face.shape(U"W").front().id;
    GlyphCache cache;
    // A weak pointer leaves the texture to its owners, so it expires as soon as the cache lets go.
    const auto textureAt = [&](double size) {
        return std::weak_ptr<const Texture>(cache.get(face, {.glyph = glyph, .size = size}).texture);
    };

    const auto drawnFirst = textureAt(100);
    for (double size = 101; cache.pixelCount() <= GlyphCache::kPixelBudget; size += 0.5) textureAt(size);
    const auto drawnPastTheBudget = textureAt(400);
    EXPECT_FALSE(drawnFirst.expired()) << "the frame that is being drawn may still point at it";
    EXPECT_FALSE(drawnPastTheBudget.expired());

    cache.startFrame();
    EXPECT_TRUE(drawnFirst.expired());
    EXPECT_EQ(cache.pixelCount(), 0);

    const auto withinTheBudget = textureAt(100);
    cache.startFrame();
    EXPECT_FALSE(withinTheBudget.expired()) << "a cache within its budget keeps its glyphs from frame to frame";
}

}  // namespace
}  // namespace mg
