#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <vector>

#include "harness/Harness.h"

namespace mg {
namespace {

/// The textures that the graphics card holds for the present context.
int texturesOnTheCard() {
    int count = 0;
    for (GLuint name = 1; name < 50'000; ++name) count += glIsTexture(name) == GL_TRUE ? 1 : 0;
    return count;
}

TEST(RelaunchTest, AGameThatEndsTakesItsPicturesOffTheGraphicsCardThoughNoFrameIsDrawn) {
    Harness player({.draws = true});
    std::vector<int> held;
    for (int launch = 0; launch < 4; ++launch) {
        player.launch();
        // The loading screen prepares the pictures that stay for good.
        player.until([&] { return player.shows("firstAmin") || player.shows("Menu"); });
        held.push_back(texturesOnTheCard());
    }
    EXPECT_GT(held.at(1), 0);
    EXPECT_EQ(held.at(1), held.back());
}

}  // namespace
}  // namespace mg
