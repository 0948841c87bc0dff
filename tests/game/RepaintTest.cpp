// A window shows only what changes from frame to frame: what it shows must be what a whole frame drawn afresh shows.

#include <fmt/format.h>

#include <cstdlib>
#include <map>
#include <optional>

#include "harness/Bot.h"
#include "host/HeadlessDisplay.h"
#include "screens/fight/DlgGame.h"
#include "support/FightTest.h"
#include "ui/Dialage.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

/// Where the tour leaves the frames that differ for people to look at; null when nobody asked for them.
const char* shotFolder() {
    return std::getenv("MARROWGATE_SHOTS");
}

/// The real pixels in which two frames differ in colour. A seam is black where the rest is not.
struct Difference {
    int count = 0;
    int black = 0;  ///< Of them, how many are black in the frame drawn in part.
    int left = INT32_MAX;
    int bottom = INT32_MAX;
    int right = -1;
    int top = -1;
};

Difference differenceOf(const Bitmap& partly, const Bitmap& wholly) {
    Difference found;
    for (int y = 0; y < partly.height; ++y) {
        const auto row = [&](const Bitmap& frame) { return frame.pixels.begin() + std::ptrdiff_t{y} * frame.width; };
        if (std::equal(row(partly), row(partly) + partly.width, row(wholly))) continue;
        for (int x = 0; x < partly.width; ++x) {
            const Color one = partly.at(x, y);
            const Color other = wholly.at(x, y);
            if (one.r == other.r && one.g == other.g && one.b == other.b) continue;
            ++found.count;
            found.black += one.r == 0 && one.g == 0 && one.b == 0;
            found.left = std::min(found.left, x);
            found.right = std::max(found.right, x);
            found.bottom = std::min(found.bottom, y);
            found.top = std::max(found.top, y);
        }
    }
    return found;
}

/// A tour of the game in a surface of one size that draws only what changes, as a window does: every frame that it
/// shows is drawn afresh as well, and the two must match pixel for pixel.
class PartialRepaint : public FightTest, public testing::WithParamInterface<Size> {
protected:
    PartialRepaint() : FightTest({.draws = true, .pixels = GetParam(), .drawsChanges = true}) {
        // A software rasteriser shows a frame every second step.
        afterStep = [this] {
            if (++steps_ % 2 == 0) compare();
        };
    }

    void compare() {
        HeadlessDisplay& surface = display();
        surface.draw(game().engine());
        // A frame that left pictures out is followed by a whole one.
        if (surface.isBehind()) return;
        const Bitmap partly = surface.pixels();
        const Bitmap wholly = surface.captureAfresh(game().engine());
        ++compared_;
        const Difference difference = differenceOf(partly, wholly);
        if (difference.count == 0) return;
        std::string shown;
        for (const std::string& window : windows()) shown += " " + window;
        const std::string where = fmt::format("{} over{}", stop_, shown);
        if (++differing_[where] > 1) return;
        ADD_FAILURE() << "at step " << steps_ << ", " << where << ": " << difference.count << " pixels differ ("
                      << difference.black << " black in the part) from x " << difference.left << " to "
                      << difference.right << " and y " << difference.bottom << " to " << difference.top;
        if (shotFolder() == nullptr) return;
        const std::string name =
            fmt::format("{}/repaint-{}x{}-{}", shotFolder(), GetParam().width, GetParam().height, steps_);
        partly.savePng(name + "-part.png");
        wholly.savePng(name + "-whole.png");
    }

    /// Names the part of the tour that follows.
    void at(const std::string& stop) { stop_ = stop; }

    void lookAtPrompt() {
        until([this] { return promptShows(); });
        wait(1);
        context().diale.hideShowDia(false);
        wait(0.5);
    }

    void open(const std::string& window) {
        context().windows.hide_show_window();
        wait(0.5);
        context().windows.show_window(window);
        wait(1.2);
    }

    int compared() const { return compared_; }

    void TearDown() override {
        for (const auto& [where, frames] : differing_) ADD_FAILURE() << frames << " frames differ in " << where;
        FightTest::TearDown();
    }

private:
    int steps_ = 0;
    int compared_ = 0;
    std::string stop_;
    std::map<std::string, int> differing_;
};

TEST_P(PartialRepaint, EveryFrameOfATourLooksAsIfDrawnWhole) {
    at("the start");
    launch();
    until("firstAmin");
    wait(1);

    at("the way to the first fight");
    launchArmed({{"GuideId", 99}});
    walkIntoTheFirstCheckpoint();

    at("the fight");
    Bot(*this).play(150);
    at("the pause");
    pauseFight();
    wait(3);
    tap("CPause", "Button_04");
    wait(0.5);
    at("the revive");
    hud().isResurgence([] {}, [] {});
    lookAtPrompt();

    at("the windows");
    launchArmed({{"GuideId", 99}});
    for (const char* window : {"CWq", "Mercenary", "CShop"}) open(window);
    tap("CShop", "Tab2");
    wait(0.5);

    at("the lessons");
    for (const int lesson : {5, 8}) {
        launchArmed({{"GuideId", lesson}, {"GuideIdIndex", 0}});
        wait(1.5);
    }
    EXPECT_GT(compared(), 100);
}

INSTANTIATE_TEST_SUITE_P(SixDensities, PartialRepaint,
                         testing::Values(Size{1136, 640}, Size{1420, 800}, Size{1704, 960}, Size{1920, 1080},
                                         Size{2272, 1280}, Size{2560, 1440}),
                         [](const auto& row) { return fmt::format("{}x{}", row.param.width, row.param.height); });

}  // namespace
}  // namespace mg
