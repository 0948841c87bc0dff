/*
 * Puts the older widget wrappers on a bare stage above the running game and drives them with taps,
 * drags and direct calls. Each wrapper governs a view node: the test places the view in the scene
 * and keeps the wrapper for as long as the widget should respond. Most tests read the nodes' state
 * and the recorded sounds. The last one turns drawing on and reads pixels from captured frames.
 */
#include "core/GameWorld.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "host/HeadlessDisplay.h"
#include "spare/animations/MoreEffects.h"
#include "spare/widgets/BaseComponent.h"
#include "spare/widgets/MoreComponents.h"
#include "support/GameTest.h"

namespace mg {
namespace {

using testing::ElementsAre;

constexpr const char* kTab = "CUI/game/Kit/tab.png";
constexpr const char* kSelectedTab = "CUI/game/Kit/tabSelected.png";
constexpr Vec2 kMiddle = kScreen.center();

// Gives each test a launched game, a covering stage to place widgets on, and a click counter that
// starts at 0.
class OlderWidgets : public GameTest {
protected:
    using GameTest::GameTest;

    /// The widgets stand on a black stage that hides the game and keeps touches from it.
    void SetUp() override {
        launchToMenu();
        context().world.layers.get_layer_ui()->setTouchesBlocked(true);
        stage = &game().engine().scene().add<ColorLayer>(kBlack);
        audio.takeStarted();
    }

    // Adds only the view to the stage and hands the wrapper back. The caller must hold on to it,
    // since a widget can stop answering touches when its wrapper goes.
    template <typename Wrapper>
    Wrapper placed(Wrapper wrapper, Vec2 at = kMiddle) {
        wrapper->view->setPosition(at);
        stage->addChild(wrapper->view);
        return wrapper;
    }

    Node* stage = nullptr;
    int clicks = 0;
};

TEST_F(OlderWidgets, ATabRowMovesItsMarkerAndSoundsOnlyByTheOlderFlag) {
    const auto tabs = placed(ComponentUtil::createTabBtn(context(), kTab, kSelectedTab, {"A", "B", "C"}), {100, 300});
    // Tabs stand one tab width plus a gap of 10 apart, so the third is centred two pitches right
    // of the first.
    const double pitch = tabs->view->children().front()->contentSize().width + 10;
    std::vector<int> active;
    tabs->setClickFun([&] { active.push_back(tabs->getMaker()); });
    tap({100 + 2 * pitch, 300});
    // Children 0 to 2 are the tabs, and child 3 is the marker that moves to the chosen one.
    EXPECT_EQ(tabs->view->children().at(3)->position().x, 2 * pitch);
    EXPECT_THAT(audio.takeStarted(), ElementsAre());

    context().world.game_manager.setEffSongState(true);
    tap({100 + pitch, 300});
    // The handler runs after the choice is updated, so it reads the new tab, counted from 1.
    EXPECT_THAT(active, ElementsAre(3, 2));
    EXPECT_THAT(audio.takeStarted(), ElementsAre("sounds/key.wav"));
}

TEST_F(OlderWidgets, APictureItemTellsADragAndIsDeafOnceItHasEnded) {
    auto item = placed(ComponentUtil::createPictureItem(context(), kTab, kSelectedTab));
    item->setTouchClickFun([this](AbstractNode&) { ++clicks; });
    item->touch_began(0, 0);
    // A move of exactly 10 still counts as a press; anything further, such as 10.5, makes it a
    // drag.
    item->touch_moved(10, 0);
    EXPECT_TRUE(item->getisdown());
    item->touch_moved(10.5, 0);
    EXPECT_FALSE(item->getisdown());
    tap(kMiddle);
    // Only the wrapper goes; the view stays on the stage, yet the second tap is not counted.
    item.reset();
    tap(kMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(OlderWidgets, ANineSliceButtonFitsItsTitleInEachLanguage) {
    Button& button = stage->add<Button>(kTab);
    button.setPosition(kMiddle);
    button.setSize({120, 90});
    const auto wrapper = ComponentUtil::createNineSliceGUIbutton(
        context(), button, [this] { ++clicks; }, "取消", [] { return act::rotateTo(0, 5); });
    const auto& title = dynamic_cast<Label&>(*button.children().at(0));
    const Node& badge = *button.children().at(1);
    // Changing the country leaves the title as it is until onEnter() reads the text again.
    context().setCountry("DE");
    EXPECT_EQ(title.text(), "Cancel");
    wrapper->onEnter();
    EXPECT_EQ(title.text(), context().strings.label("取消").text);
    // The width follows the new title with 100 to spare, while the height keeps the 90 set above.
    EXPECT_EQ(button.contentSize(), (Size{title.contentSize().width + 100, 90}));
    EXPECT_EQ(title.position(), (button.contentSize().center() + Vec2{0, 5}));

    // The badge shows at most 99, and 0 hides it.
    wrapper->setNUM(150);
    EXPECT_EQ(dynamic_cast<Label&>(*badge.children().at(0)).text(), "99");
    wrapper->setNUM(0);
    EXPECT_FALSE(badge.isVisible());

    tap(kMiddle);
    // The tap also runs the action passed at creation, which takes no time and so has already
    // turned the button.
    EXPECT_EQ(button.rotation(), 5);
    wrapper->setTouchEnabled(false);
    tap(kMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(OlderWidgets, LabelsReadTheirTextAgainWhenTheLanguageHasChanged) {
    Label& plain = stage->add<Label>();
    Label& styled = stage->add<Label>();
    const auto first = ComponentUtil::CreateLabelText(context(), plain, "取消");
    const auto second = ComponentUtil::CreateBitmapLabel(context(), styled, "取消");
    first->setString("mine");
    second->setText("mine");
    first->onEnter();
    second->onEnter();
    EXPECT_EQ(plain.text(), "Cancel");
    // The two kinds differ: the plain label returns to its text on each entry, while this one
    // keeps a text set by hand until the language has changed.
    EXPECT_EQ(styled.text(), "mine");
    context().setCountry("CN");
    second->onEnter();
    EXPECT_EQ(styled.text(), "取消");

    second->setText("Marrowgate");
    // The word has no space to break at, so it stays on one line at 70% of its width until breaks
    // inside words are allowed.
    second->setWidth(styled.contentSize().width * 0.7);
    EXPECT_EQ(styled.lineCount(), 1);
    second->setLineBreakWithoutSpace(true);
    EXPECT_EQ(styled.lineCount(), 2);
}

TEST_F(OlderWidgets, AScrollBarFollowsADragAndFadesAfterIt) {
    ScrollView& list = stage->add<ScrollView>();
    list.setContentSize({300, 400});
    list.setInnerSize({300, 800});
    const auto bar = placed(ComponentUtil::createScrollBar(list), {310, 0});
    const Node& thumb = *bar->view->children().at(0);
    // This tap lands right of the 300 wide list, and the bar stays hidden.
    tap({600, 100});
    EXPECT_FALSE(bar->view->isVisible());

    // The content is 400 taller than the list, so a drag of 590 is more than enough to reach the
    // end.
    drag({100, 10}, {100, 600}, 40);
    EXPECT_TRUE(bar->view->isVisible());
    EXPECT_EQ(bar->view->worldBox().height, 400);
    EXPECT_EQ(thumb.position().y, thumb.contentSize().height);
    wait(2.2);
    EXPECT_FALSE(bar->view->isVisible());
}

TEST_F(OlderWidgets, TheBasesRouteTouches) {
    std::string heard;
    AbstractNode bare(stage->shared_from_this());
    bare.setTouchBeganFun([&](AbstractNode&, Vec2) { heard += "began "; });
    bare.setTouchEndedFun([&](AbstractNode&, Vec2) { heard += "ended "; });
    bare.registerTapHandler();
    tap(kMiddle);
    // The second tap is still heard as it begins, but refusing it there means that its end never
    // arrives.
    bare.setTouchBeganReturnValue(false);
    tap(kMiddle);

    BaseComponent holder(stage->add<ImageView>(kTab));
    holder.set_click_event([&] { heard += "click "; });
    holder.set_double_click_event([&] { heard += "double "; });
    holder.regist_touch_event();
    // The second tap counts as a double click instead of a click, and the third starts afresh,
    // which gives click, double, click.
    for (int time = 0; time < 3; ++time) tap({5, 5});
    EXPECT_EQ(heard, "began ended began click double click ");
}

class DrawnOlderWidgets : public OlderWidgets {
protected:
    DrawnOlderWidgets() : OlderWidgets({.draws = true}) {}

    // Captures a new frame on each call, so a reading shows the widgets as they are at that
    // moment.
    Color pixel(int x, int y) const { return display().capture(game().engine()).at(x, y); }
};

TEST_F(DrawnOlderWidgets, TheSheetsFramesAndTheTextsShow) {
    const auto button = placed(ComponentUtil::createFastRed1(context()), {200, 200});
    const auto plate = placed(ComponentUtil::createNineSlice1(context()), {600, 200});
    const auto label = placed(ComponentUtil::CreateOutlineLabel(context(), "■", "宋体", 60, kWhite), {200, 500});
    stage->addChild(Effects::drawStringCoLor(game().engine(), "■&■", {600, 500}, {200, 120}, 60));
    plate->setContentSize({300, 100});

    const Color resting = pixel(200, 200);
    EXPECT_GT(resting.r, 2 * resting.b);
    // The finger stays down, so the next reading shows the pressed picture.
    down(0, {200, 200});
    EXPECT_NE(pixel(200, 200), resting);
    // The plate is 300 wide about x = 600 and so ends at 750: 745 is inside it, and 755 shows the
    // black stage.
    EXPECT_NE(pixel(745, 240), kBlack);
    EXPECT_EQ(pixel(755, 240), kBlack);
    EXPECT_EQ(pixel(200, 500), kWhite);
    EXPECT_EQ(pixel(600, 462), kWhite);
    EXPECT_EQ(pixel(510, 500), (Color{255, 0, 0}));
}

}  // namespace
}  // namespace mg
