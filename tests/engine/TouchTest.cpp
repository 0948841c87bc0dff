/*
 * Sends fingers down, along and up through a scene and records what the widgets hear. A touch is
 * offered from front to back, belongs to the listeners that claim it, and ends for them as a
 * release or as a cancel. Scroll views stand between finger and button, since a drag takes the
 * press away from the button beneath. Sliders and check boxes report what the player does, not
 * what code sets.
 */
#include "engine/scene/ColorLayer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckButton.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "support/SceneFixture.h"

namespace mg {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

class TouchTest : public SceneFixture {
protected:
    template <typename T>
    T& place(Node& parent, const Rect& area) {
        T& widget = parent.add<T>();
        widget.setSize(area.size());
        // With a zero anchor the position is the lower left corner of the area.
        widget.setAnchor({});
        widget.setPosition({area.x, area.y});
        return widget;
    }

    Button& recordingButton(Node& parent, const Rect& area) {
        auto& button = place<Button>(parent, area);
        button.onTouch([this](TouchPhase phase, const Touch&) { phases.push_back(phase); });
        return button;
    }

    // What the recording buttons of a test heard, in order; std::exchange empties it between
    // stages.
    std::vector<TouchPhase> phases;
};

TEST_F(TouchTest, GoesFrontToBackUntilAClaimSwallows) {
    std::string heard;
    const auto listen = [&](char name, int zOrder, bool claims, bool swallows) -> Node& {
        Node& node = scene.add<ColorLayer>(kBlack);
        node.setZOrder(zOrder);
        node.addTouchListener(
            {.began =
                 [&heard, name, claims](const Touch&) {
                     heard += name;
                     return claims;
                 },
             .ended = [&heard, name](const Touch&) { heard += static_cast<char>(std::toupper(name)); },
             .swallows = swallows});
        return node;
    };
    // Its global order of -9 puts it ahead of the plain orders, and as it makes no claim, its
    // swallowing has no effect.
    listen('a', 5, false, true).setGlobalZOrder(-9);
    listen('e', 0, true, false);
    listen('d', 0, true, true);
    // A bare listener hears touches even while its node is hidden; a button in a hidden scene does
    // not.
    listen('c', 1, true, false).setVisible(false);
    listen('b', 1, true, false);
    // A listener that a handler adds hears only the next touch.
    Node& adder = scene.add<Node>();
    adder.setZOrder(3);
    adder.addTouchListener({.began = [&](const Touch&) {
        Node& added = scene.add<Node>();
        added.setZOrder(2);
        added.addTouchListener({.began = [&heard](const Touch&) {
            heard += 'z';
            return false;
        }});
        return false;
    }});
    tap({-50, 5000});
    // At equal order the later node comes first, so d swallows the touch before it reaches e; the
    // three that claimed it hear the end in the same order.
    EXPECT_EQ(std::exchange(heard, {}), "abcdBCD");
    tap({-50, 5000});
    // The z added by the first tap answers now, the one added by this tap not yet.
    EXPECT_EQ(heard, "azbcdBCD");
}

TEST_F(TouchTest, AButtonEndsOnlyUnderTheFingerAndWhileItIsThere) {
    Button& button = recordingButton(scene, {0, 0, 100, 100});
    const NodePtr kept = button.shared_from_this();
    tap({50, 50});
    touches.down(0, {50, 50});
    touches.up(0, {150, 50});
    EXPECT_THAT(std::exchange(phases, {}), ElementsAre(Began, Ended, Began, Cancelled));

    touches.down(0, {50, 50});
    button.removeFromParent();
    touches.up(0, {50, 50});
    EXPECT_THAT(std::exchange(phases, {}), ElementsAre(Began, Cancelled));

    scene.addChild(kept);
    scene.setVisible(false);
    tap({50, 50});
    scene.setVisible(true);
    touches.down(0, {50, 50});
    touches.down(1, {50, 50});
    touches.up(1, {50, 50});
    touches.cancelAll();
    EXPECT_THAT(phases, ElementsAre(Began, Cancelled));
}

TEST_F(TouchTest, ADragScrollsCancelsThePressAndReportsAfterTheRelease) {
    auto& view = place<ScrollView>(scene, {0, 100, 200, 300});
    view.setInnerSize({0, 1000});
    recordingButton(view, {0, 600, 200, 400});
    int reports = 0;
    view.onScroll([&](ScrollView::Event event) { reports += event == ScrollView::Event::Scrolling ? 1 : 0; });

    tap({50, 50});
    // The top 300 of the content's 1000 show at first, which puts the button at 0 to 400 on the
    // screen, while the view starts at 100.
    EXPECT_TRUE(phases.empty()) << "the button is clipped away there";
    tap({50, 200});
    EXPECT_THAT(std::exchange(phases, {}), ElementsAre(Began, Ended));
    EXPECT_EQ(reports, 1);

    touches.down(0, {50, 200});
    touches.move(0, {50, 270});
    touches.up(0, {50, 270});
    EXPECT_THAT(phases, ElementsAre(Began, Cancelled));
    // A drag of 70 out of the 1000 - 300 that can scroll is 10 percent.
    EXPECT_DOUBLE_EQ(view.percent().y, 10);
    EXPECT_EQ(reports, 3);

    view.scrollToPercentVertical(250, 0.5);
    step(30);
    EXPECT_DOUBLE_EQ(view.percent().y, 100);
    // Scrolling by code stops at 100 and reports nothing.
    EXPECT_EQ(reports, 3);
}

TEST_F(TouchTest, SlidersAndCheckBoxesReportOnlyThePlayer) {
    auto& slider = place<Slider>(scene, {100, 0, 200, 40});
    auto& box = place<CheckButton>(scene, {0, 100, 40, 40});
    std::vector<int> heard;
    slider.onChange([&](int percent) { heard.push_back(percent); });
    box.onChange([&](bool selected) { heard.push_back(selected ? -1 : -2); });
    slider.setPercent(80);
    box.setSelected(true);

    touches.down(0, {150, 20});
    touches.move(0, {900, 300});
    touches.up(0, {900, 300});
    tap({20, 120});
    // 150 is 50 into a width of 200, so 25; 900 is held to 100; the tap unticks the box that code
    // had ticked.
    EXPECT_THAT(heard, ElementsAre(25, 100, -2));
}

TEST_F(TouchTest, ADragEndsThoughItsChildIsGoneAndAPressCatchesTheCoasting) {
    auto& view = place<ScrollView>(scene, {0, 100, 200, 300});
    view.setInnerSize({0, 1000});
    Button& first = recordingButton(view, {0, 0, 200, 1000});
    touches.down(7, {50, 200});
    touches.move(7, {50, 270});
    first.removeFromParent();
    // The finger rests before it lifts, so no speed is left to coast with.
    step(30);
    touches.up(7, {50, 270});
    step();

    recordingButton(view, {0, 0, 200, 1000});
    touches.down(0, {50, 200});
    touches.move(0, {50, 270});
    // Only one step passes between move and release, so the view coasts on.
    step();
    touches.up(0, {50, 270});
    EXPECT_DOUBLE_EQ(view.percent().y, 20);
    step(2);
    const double coasted = view.percent().y;
    EXPECT_GT(coasted, 20);
    touches.down(0, {50, 200});
    step(5);
    EXPECT_EQ(view.percent().y, coasted);
}

TEST_F(TouchTest, NoMoveFollowsACancelFromInsideAHandler) {
    recordingButton(scene, {0, 0, 100, 100});
    scene.add<Node>().addTouchListener(
        {.began = [](const Touch&) { return true; }, .moved = [this](const Touch&) { phases.push_back(Moved); }});
    scene.add<Node>().addTouchListener(
        {.began = [](const Touch&) { return true; }, .moved = [this](const Touch&) { touches.cancelAll(); }});
    touches.down(0, {50, 50});
    touches.move(0, {60, 50});
    // The listener added last is asked first and cancels the touch, so the one before it does not
    // hear the move.
    EXPECT_THAT(phases, ElementsAre(Began, Cancelled));
}

}  // namespace
}  // namespace mg
