/*
 * Drives the wrappers around lists, masks, tabs, labels, buttons and animations, and compares
 * positions, scales and counts. The widgets are added to the view of one test window whose button
 * covers the screen, so a touch that gets past them shows up in that window's taps. Movements are
 * waited out or followed step by step, since the resting place is often what counts. The rounding
 * helpers need no game and are tested without the fixture.
 */
#include <limits>

#include "engine/Engine.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/widgets/CheckButton.h"
#include "ui/CheckBox.h"
#include "ui/GameEngineQel.h"
#include "ui/Mask.h"
#include "ui/MyScrollView.h"
#include "ui/MyText.h"
#include "ui/TestWindow.h"
#include "ui/animations/JumpAction.h"
#include "ui/animations/Shareke.h"

namespace mg {
namespace {

using testing::ElementsAre;

class WidgetWrappersTest : public WindowFixture {
protected:
    // Must stay above view, which is initialised from it; members are initialised in the order of
    // their declaration.
    TestWindow& window = open("window");
    Node& view = *window.view;
};

TEST_F(WidgetWrappersTest, APagedListRestsOnWholeItems) {
    auto& scroll = view.add<ScrollView>();
    scroll.setSize({200, 300});
    MyScrollView list;
    list.IniterScroll(scroll, Node(view.engine(), {200, 100}), 10, MyScrollView::Mode::Vertical);
    list.listViewEvent();
    list.followFinger(view, 200);
    // Waits for the list to rest, then reads how far the first item has risen. It starts at y 200
    // in a list 300 high, and each item of 100 that passes lifts it by 100.
    const auto itemsPassed = [&] {
        wait(1);
        return (list.GetListScroll().front()->worldPosition().y - 200) / 100;
    };

    // The distances add up from one rest to the next. 15 is 0.15 of an item and falls back to 0;
    // 110 gives 1.1 and rests at 1; 130 more gives 2.3 and goes on to 3; 900 would overshoot and
    // stops at 7, as the last 3 of 10 items fill the list.
    for (const auto& [distance, rest] : {std::pair{15, 0}, {110, 1}, {130, 3}, {900, 7}}) {
        drag({100, 10}, {100, 10.0 + distance});
        EXPECT_NEAR(itemsPassed(), rest, 1e-6) << distance;
    }
    list.setScrollVPosition(99);
    EXPECT_NEAR(itemsPassed(), 7, 1e-6);

    list.jumpToPercent(1);
    down(0, {100, 10});
    move(0, {100, 90});
    move(0, {100, 160});
    // The finger has travelled one and a half items and is never lifted, yet the list must end on
    // a whole one.
    game().engine().touches().cancelAll();
    EXPECT_NEAR(itemsPassed(), 2, 1e-6) << "a cancelled touch snaps too";
}

TEST_F(WidgetWrappersTest, TheSpotlightLetsTouchesThroughItsHoleOnly) {
    int passed = 0;
    Mask mask(view.engine(), nullptr, nullptr, {.began = [&] { ++passed; }});
    view.addChild(mask.clip);
    mask.drawPolygon({{100, 100}, {200, 100}, {200, 200}, {100, 200}});
    // Four points lie on the edges of the hole and one far outside. Just two pass, so an edge
    // belongs to the hole on two of its sides only.
    for (const Vec2 point : {Vec2{100, 150}, {150, 100}, {500, 500}, {200, 150}, {150, 200}}) tap(point);
    EXPECT_EQ(passed, 2);
    mask.drawPolygon();
    for (const Vec2 point : {Vec2{950, 220}, {910, 240}}) tap(point);
    EXPECT_EQ(passed, 3);
    EXPECT_EQ(window.taps, 3);
}

TEST_F(WidgetWrappersTest, TheActiveTabStaysActiveWhenTappedAgain) {
    CheckBox tabs;
    std::vector<CheckButton*> boxes;
    for (const double x : {100, 200}) {
        boxes.push_back(&view.add<CheckButton>());
        boxes.back()->setSize({80, 80});
        boxes.back()->setPosition({x, 100});
        tabs.AddObj(*boxes.back());
    }
    std::vector<int> chosen;
    tabs.Initer();
    tabs.RadioButtons([&](int tab) { chosen.push_back(tab); });
    tap({200, 100});
    tap({200, 100});
    // Tabs are numbered from 1, and the handler runs on every tap, also on the tab that is already
    // active.
    EXPECT_THAT(chosen, ElementsAre(2, 2));
    // The selected state marks the inactive tab: the second one was tapped, and it is the first
    // that is selected.
    EXPECT_TRUE(boxes[0]->isSelected());
    EXPECT_FALSE(boxes[1]->isSelected());
}

TEST_F(WidgetWrappersTest, ABoundLabelIsFittedOnlyWhenItsLanguageChanges) {
    auto& label = view.add<Label>();
    MyText text(context().strings, label, "解锁提示", 50);
    EXPECT_NEAR(label.boundingBox().width, 50, 1e-6);
    // The language is the same as at the fitting, so the scale is kept and the longer text grows
    // past 50. After the change of country the same call fits it again.
    text.setString("12");
    EXPECT_THAT(label.text(), testing::StartsWith("You need to be at level 12"));
    EXPECT_GT(label.boundingBox().width, 51);
    context().setCountry("DE");
    text.setString("12");
    EXPECT_NEAR(label.boundingBox().width, 50, 1e-6);
}

TEST_F(WidgetWrappersTest, SevenRewardIconsFlyAndAHiddenWindowEndsTheirFlight) {
    auto& flight = view.add<jumpAcrio>(context());
    bool landed = false;
    flight.setActions(1, {500, 100}, jumpAcrio::kDollarCounter, [&] { landed = true; });
    flight.startActions();
    wait(2);
    EXPECT_EQ(flight.children().size(), 7U);
    // The steps counted by until are sixtieths of a second; with the 2 seconds already waited, the
    // landing comes about 4.05 seconds after the start.
    EXPECT_NEAR(2 + until([&] { return landed; }) / 60.0, 4.05, 0.1);

    landed = false;
    flight.startActions();
    wait(1);
    registry().hide_window("window");
    wait(5);
    EXPECT_FALSE(landed || flight.isFlying());
    EXPECT_TRUE(flight.children().empty());
}

TEST_F(WidgetWrappersTest, ACaptionShrunkToItsButtonStaysShrunk) {
    auto& button = view.add<Button>();
    button.setSize({100, 60});
    auto& caption = button.add<Label>();
    caption.setName("Caption");
    GAMEENGINEQEL::SetButtonString_Vexel(button, "Caption", "A caption far too long for its button");
    const double needed = caption.contentSize().width;
    // A caption that fits would not be shrunk, and the scale below would then prove nothing. For a
    // needed width of 400 that scale would be 100 / 400 - 0.15 = 0.1.
    ASSERT_GT(needed, 100);
    EXPECT_NEAR(caption.scaleX(), 100 / needed - 0.15, 1e-9);
    GAMEENGINEQEL::SetButtonString_Vexel(button, "Caption", "OK");
    EXPECT_NEAR(caption.scaleX(), 100 / needed - 0.15, 1e-9);
    EXPECT_EQ(caption.scaleY(), 1);
}

TEST(WidgetHelpers, RoundingCountsAnItemOnceMoreThanAFifthHasPassed) {
    // 3.2 already goes up, since in doubles 3.2 - 3 is slightly more than 0.2. -0.5 lies half an
    // item past -1 and gives 0.
    for (const auto& [x, rounded] : {std::pair{-0.5, 0}, {3.0, 3}, {3.125, 3}, {3.2, 4}, {3.25, 4}}) {
        EXPECT_EQ(GAMEENGINEQEL::Algorithms_Rounded(x), rounded) << x;
    }
    constexpr double kFar = std::numeric_limits<double>::infinity();
    // The step grows with the distance: 1 up to 49, 10 from 50, 1000 at 49999. A target below the
    // current value still adds 1, and from 60000 on, infinity included, the value stays put.
    for (const auto& [current, target, next] : {std::tuple{0.0, 49.0, 1.0},
                                                {0.0, 50.0, 10.0},
                                                {10.0, 0.0, 11.0},
                                                {0.0, 49999.0, 1000.0},
                                                {0.0, 60000.0, 0.0},
                                                {0.0, kFar, 0.0}}) {
        EXPECT_EQ(GAMEENGINEQEL::Algorithms_ADD(current, target), next);
    }
}

TEST_F(WidgetWrappersTest, AShakeSwingsAndComesHome) {
    Node& node = view.add<Node>();
    node.setPosition({100, 100});
    Shareke shake;
    shake.setAction(node, 0.12);
    shake.PlayAction();
    std::vector<Vec2> places;
    // Each place is recorded after its step, so the last entry is where the node stands once its
    // actions are over: back home.
    for (; node.hasActions(); places.push_back(node.position() - Vec2{100, 100})) step();
    const std::vector<Vec2> expected{{0, 10}, {}, {0, -10}, {}, {-10, 0}, {}, {10, 0}, {}, {}, {0, 10}, {}, {}};
    EXPECT_EQ(places, expected);
}

}  // namespace
}  // namespace mg
