#include "screens/tutorial/DlgGuide.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "battle/Battle.h"
#include "core/GameWorld.h"
#include "core/WindowNames.h"
#include "data/TotalData.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/PolygonNode.h"
#include "engine/text/Label.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ScrollView.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "screens/fight/DlgGame.h"
#include "screens/tutorial/LessonText.h"
#include "ui/Dialage.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

constexpr double kPollSeconds = 0.5;
constexpr double kLookSeconds = 0.2;
constexpr double kOutlineMargin = 8;
/// The round outline's inside, as a share of its picture's width.
constexpr double kRingInside = 0.84;
/// The shade of the corners beside a round control, as the mask's own.
constexpr int kShadeAlpha = 150;
constexpr int kArcSteps = 24;
/// The longest that a page waits for the windows beneath to come in, in frames: two seconds.
constexpr int kMostFramesToArrive = 120;

const NewHandStepConfig* currentStep(const ScreenContext& game) {
    return game.data.data_newHandStepConfigs.find(game.user.getGuideId());
}

bool waitsForTheFight(const NewHandStepConfig& step) {
    return std::ranges::any_of(step.Conditions, [](const TutorialCondition& condition) {
        return condition.code == TutorialTest::SecondsAtLeast || condition.code == TutorialTest::MagazineAtMost;
    });
}

/// The lessons that a player may already have done for themselves, whose controls would then be gone: a lesson
/// that held such a player would hold them for ever.
struct LessonGoal {
    int firstStep;
    int lastStep;
    bool (*met)(const ScreenContext& game);
};

bool equipped(const ScreenContext& game, int gunId) {
    return game.user.getLock().at(gunId) > 0 && std::ranges::count(game.user.getScendGunLock(), gunId) > 0;
}

constexpr std::array kLessonGoals{
    LessonGoal{1, 2, [](const ScreenContext& game) { return equipped(game, 1); }},
    LessonGoal{3, 5, [](const ScreenContext& game) { return game.user.getPassControl() > 0; }},
    LessonGoal{13, 14, [](const ScreenContext& game) { return equipped(game, 2); }},
    LessonGoal{20, 21, [](const ScreenContext& game) { return game.user.getMercenaryIndex() != 0; }},
};

/// The lessons that speak of how the player stands in a fight, which show only while it is so: the medkit's lesson
/// tells the player that they are hurt.
struct LessonNeed {
    int step;
    bool (*holds)(const ScreenContext& game);
};

constexpr std::array kLessonNeeds{
    LessonNeed{10,
               [](const ScreenContext& game) {
                   return game.battle.scene.inFight() && game.battle.scene.fubenHp() < GameFireSence::kFullHealth;
               }},
};

bool needMet(const ScreenContext& game, int step) {
    const auto* need = std::ranges::find(kLessonNeeds, step, &LessonNeed::step);
    return need == kLessonNeeds.end() || need->holds(game);
}

/// Moves the tutorial on past the lessons whose goals are met.
void skipLessonsDone(ScreenContext& game) {
    for (const LessonGoal& goal : kLessonGoals) {
        const int step = game.user.getGuideId();
        if (step < goal.firstStep || step > goal.lastStep || !goal.met(game)) continue;
        game.engine.log().debug("the goal of lessons " + std::to_string(step) + " to " + std::to_string(goal.lastStep) +
                                " is met already");
        game.user.setGuideId(goal.lastStep + 1);
        game.user.setGuideIdIndex(0);
    }
}

/// Whether a fight is under way, or waits for the player to get back up.
bool fightGoesOn(const ScreenContext& game) {
    const FightPhase phase = game.battle.scene.phase();
    return phase == FightPhase::Fighting || phase == FightPhase::AwaitingRevive;
}

/// A step that wants a loss is skipped after a win.
bool lastResultIs(ScreenContext& game, Outcome wanted) {
    const Outcome last = game.progress.getisWin();
    if (last != wanted && last == Outcome::Won) game.user.setGuideId(game.user.getGuideId() + 1);
    return last == wanted;
}

/// Whether one of a step's conditions holds.
bool Condition(ScreenContext& game, const TutorialCondition& condition) {
    const int value = condition.argument;
    const auto* hud = game.windows.find_window<DlgGame>(window_name::kHud);
    switch (condition.code) {
        case TutorialTest::LastResult: return lastResultIs(game, static_cast<Outcome>(value));
        case TutorialTest::PlayerLevel: return game.user.getlevel() == value;
        case TutorialTest::MagazineAtMost: return hud != nullptr && hud->bullet() <= value;
        case TutorialTest::SecondsAtLeast:
            return game.battle.scene.inFight() && game.battle.scene.m_fubenTime() >= value;
        case TutorialTest::Checkpoint: return game.progress.getCurrentCheckpoint() == value;
        case TutorialTest::Always:
        case TutorialTest::AlwaysToo: break;
    }
    return true;
}

/// Where a page's text may run, beside the soldier in its box, as the layout has it, and the widest that a sentence
/// may grow to; and where it runs in a plain box, which keeps to the layout's width.
constexpr Size kTextBox{256, 96};
constexpr double kTextLeft = 88;
constexpr double kTextRight = 26;
constexpr double kWidestSentence = 350;
constexpr double kPlainMargin = 22;
constexpr Size kPlainTextBox{kTextLeft + kTextBox.width + kTextRight - 2 * kPlainMargin, kTextBox.height};

/// The corners of a hole.
std::vector<Vec2> getpoints(const Rect& area) {
    return {{area.x, area.y}, {area.right(), area.y}, {area.right(), area.top()}, {area.x, area.top()}};
}

/// A widget on screen, whether one of the widgets on it takes touches, and whether it scrolls in a view.
struct Shown {
    const Widget* widget;
    bool holdsControls;
    bool scrolls;
};

/// Collects the shown widgets under a node in drawing order, and answers whether one of them takes touches.
bool collectShown(const Node& parent, std::vector<Shown>& found, bool scrolls = false) {
    bool touchable = false;
    for (const NodePtr& child : parent.children()) {
        if (!child->isVisible() || child->opacity() == 0) continue;
        const auto* widget = dynamic_cast<const Widget*>(child.get());
        const std::size_t at = found.size();
        if (widget != nullptr) found.push_back({widget, false, scrolls});
        const bool inner = collectShown(*child, found, scrolls || dynamic_cast<const ScrollView*>(widget) != nullptr);
        if (widget != nullptr) found[at].holdsControls = inner;
        touchable = touchable || inner || (widget != nullptr && widget->isTouchEnabled());
    }
    return touchable;
}

/// A picture no larger than an icon, which stands for a thing, unlike the plates and panels that hold things.
bool isIcon(const Widget& widget) {
    constexpr double kLargestIcon = 100;
    const auto* image = dynamic_cast<const ImageView*>(&widget);
    const Size size = widget.worldBox().size();
    return image != nullptr && !image->texturePath().empty() && size.width <= kLargestIcon &&
           size.height <= kLargestIcon;
}

}  // namespace

DlgGuide::DlgGuide(ScreenContext& context)
    : Screen(context, "CUI/game/Guide.json"),
      mask_(context.engine, nullptr, nullptr, {.began = [this] { next(); }}),
      poll_(context.engine),
      hand_(widget("Image_hand")) {
    view->addChild(mask_.clip, -1);
    const auto released = [this](const Touch&) {
        if (onRelease_) std::exchange(onRelease_, nullptr)();
        // The control under the hole acts now, and may bring in what the new page points at.
        lookForArrival_ = std::exchange(turned_, false);
    };
    view->addTouchListener({.began = [](const Touch&) { return true; }, .ended = released, .cancelled = released});
}

void DlgGuide::panduan(ScreenContext& game, const std::string& shownWindow) {
    skipLessonsDone(game);
    const NewHandStepConfig* step = currentStep(game);
    if (step == nullptr || getWindosName(step->windows) != shownWindow) return;
    // The login reward and the weapon offer cover the controls that a lesson would point at, and take the touches
    // that it lets through. Each asks again as it closes.
    for (const char* popUp : {window_name::kLoginReward, window_name::kWeaponOffer}) {
        if (game.windows.get_win_status(popUp)) return;
    }
    game.windows.create_window(window_name::kTutorial);
    auto& guide = *game.windows.find_window<DlgGuide>(window_name::kTutorial);
    // The poll may have ended with a fight that was left, or with the last run.
    if (waitsForTheFight(*step)) guide.openTime();
    guide.seek(*step);
}

void DlgGuide::setshow(std::any pages) {
    pages_ = std::any_cast<const NewHandConfig*>(pages);
    page_ = game.user.getGuideIdIndex();
    completed_ = false;
    // A window shown again may have come to lie over an overlay that is still open.
    Screen::onhide({});
    show();
    view->setTouchesBlocked(false);
    inFight_ = fightGoesOn(game);
    // The lesson holds the touches beside its hole, so a player in a running fight could not fight back.
    if (inFight_) game.battle.scene.holdAlive(true);
    showPage();
    view->stopAction(watching_);
    watching_ = view->every(0, [this] { watch(); });
}

void DlgGuide::onhide(Callback /*done*/) {
    view->stopAction(watching_);
    if (inFight_) game.battle.scene.holdAlive(false);
    view->setTouchesBlocked(false);
    Screen::onhide({});
    pages_ = nullptr;
    if (!std::exchange(completed_, false)) return;
    game.user.setGuideId(game.user.getGuideId() + 1);
    game.user.setGuideIdIndex(0);
}

void DlgGuide::openTime() {
    if (poll_.isIdle()) poll_.start(kPollSeconds, [this](double) { updateFunC(); });
}

bool DlgGuide::closeTime() {
    const bool wasRunning = !poll_.isIdle();
    poll_.stop();
    return wasRunning;
}

void DlgGuide::seek(const NewHandStepConfig& step) {
    if (!needMet(game, step.id)) return;
    if (!std::ranges::all_of(step.Conditions, [this](const auto& condition) { return Condition(game, condition); }))
        return;
    closeTime();
    game.windows.setshow_window(window_name::kTutorial, &game.data.data_newHandConfigs.at(step.id));
    callBackStar(step);
}

void DlgGuide::updateFunC() {
    // A step that opened over the pause menu or a purchase would resume the fight beneath them.
    const bool running = game.battle.scene.phase() == FightPhase::Fighting && !game.battle.manager.paused();
    if (running) panduan(game, window_name::kHud);
}

void DlgGuide::callBackStar(const NewHandStepConfig& step) {
    if (step.callStar != TutorialStart::Nothing) game.battle.manager.gamePusefun();
    if (step.callStar == TutorialStart::PauseWithPicture && page_ == 1) add();
}

void DlgGuide::callBackEnd() {
    const NewHandStepConfig& step = game.data.data_newHandStepConfigs.at(pages_->id);
    const TutorialEnd end = step.callEnd;
    if (step.callStar == TutorialStart::Pause && end == TutorialEnd::Nothing) {
        // The fight is left to the pause menu, which must open even if the finger slides off its button.
        onRelease_ = [this] {
            if (game.windows.get_win_status(window_name::kPause) || game.battle.scene.phase() != FightPhase::Fighting)
                return;
            game.battle.manager.gamePuse();
            game.windows.show_window(window_name::kPause);
        };
    }
    if (end == TutorialEnd::Resume || end == TutorialEnd::ResumeAndWatch) game.battle.manager.gameContinuefun();
    if (end == TutorialEnd::ResumeAndWatch) openTime();
    if (end != TutorialEnd::HidePauseResumeAndWatch) return;
    // A closing window takes no touches, so the pause menu stays until the finger has let go of its slider.
    onRelease_ = [this] {
        game.windows.hide_window(window_name::kPause);
        game.battle.manager.gameContinue();
        openTime();
    };
}

void DlgGuide::next() {
    if (page_ < pages_->area.size()) {
        turned_ = true;
        return showPage();
    }
    callBackEnd();
    completed_ = true;
    game.windows.hide_window(window_name::kTutorial);
}

void DlgGuide::showPage() {
    game.user.setGuideIdIndex(page_++);
    hole_ = mask_.drawPolygon(getpoints(pages_->area.at(page_)));
    setVisibleImage(false);
    // A touch in the hole counts at once, but the spotlight waits for its control: the window may still be growing
    // or sliding in.
    waited_ = 0;
    placeCues();
    if (windowArrives()) settle();
}

void DlgGuide::settle() {
    settling_ = true;
    hole_->setVisible(false);
    layout().setVisible(false);
}

void DlgGuide::placeCues() {
    showText();
    // After the text, which the hand keeps clear of.
    pointAt(pages_->area.at(page_), pages_->arrow.at(page_), pages_->shape.at(page_));
}

void DlgGuide::reveal() {
    settling_ = false;
    hole_->setVisible(true);
    layout().setVisible(true);
    // The hand keeps clear of what has come in meanwhile.
    placeCues();
}

bool DlgGuide::windowArrives() const {
    return std::ranges::any_of(game.windows.get_all_inshow(), [this](const std::string& name) {
        const Dlgbase* window = name == window_name::kTutorial ? nullptr : game.windows.find_window(name);
        return window != nullptr && window->arriving();
    });
}

void DlgGuide::watch() {
    if (pages_ == nullptr) return;
    const NewHandStepConfig& step = game.data.data_newHandStepConfigs.at(pages_->id);
    // A lesson of the fight ends with it, and comes again as its table says.
    if (inFight_ && !fightGoesOn(game) && getWindosName(step.windows) == window_name::kHud)
        return game.windows.hide_window(window_name::kTutorial);
    // A lesson that no longer speaks the truth, as the medkit's after a revive, gives way and comes again.
    if (inFight_ && !needMet(game, step.id)) return game.windows.hide_window(window_name::kTutorial);
    // What opened over the lesson is seen whole and takes the touches; the lesson comes back as it closes.
    const bool hidden = covered();
    view->setVisible(!hidden);
    view->setTouchesBlocked(hidden);
    if (std::exchange(lookForArrival_, false) && !settling_ && windowArrives()) settle();
    if (settling_ && (!windowArrives() || ++waited_ >= kMostFramesToArrive)) reveal();
}

bool DlgGuide::covered() const {
    if (game.diale.isAsking()) return true;
    bool above = false;
    for (const NodePtr& window : game.world.layers.get_layer_ui()->children()) {
        // The shared prompt's layer is no window; a question on it is asked above, and a notice leaves the lesson be.
        const bool shown = game.windows.isKnown(window->name()) && game.windows.get_win_status(window->name());
        if (above && window->isVisible() && shown) return true;
        above = above || window == view;
    }
    return false;
}

void DlgGuide::showText() {
    Node& box = widget("Image_57");
    box.setVisible(pages_->frame.has(page_) && !pages_->info.at(page_).empty());
    if (!box.isVisible()) return;
    box.setPosition(pages_->frame.at(page_));
    const bool plain = pages_->textBox.at(page_) == TextBox::Plain;
    box.get("Soldier").setVisible(!plain);
    const double left = plain ? kPlainMargin : kTextLeft;
    const double right = plain ? kPlainMargin : kTextRight;
    const Size runs = plain ? kPlainTextBox : kTextBox;
    auto& text = box.get<Label>("Label");
    const double width = LessonText(text, runs, plain ? runs.width : kWidestSentence).set(pages_->info.at(page_));
    const double room = std::max(runs.width, width);
    box.setContentSize({left + room + right, box.contentSize().height});
    text.setX(left + (room - width) / 2);
    // A box that has grown past the screen's right edge grows to the left instead.
    const double across = box.contentSize().width;
    if (box.position().x + across > kScreen.width) box.setX(kScreen.width - across);
}

void DlgGuide::pointAt(const Rect& area, HandSide side, HoleShape shape) {
    auto& outline = widget<ImageView>("Outline");
    outline.setPosition(area.center());
    outline.setSize({area.width + 2 * kOutlineMargin, area.height + 2 * kOutlineMargin});
    outline.setVisible(shape == HoleShape::Box);
    auto& ring = widget<ImageView>("Ring");
    const double ringSize = std::min(area.width, area.height) / kRingInside;
    // Open where the count stands.
    ring.loadTexture(shape == HoleShape::DiscAndCount ? "CUI/game/Kit/highlightArc.png"
                                                      : "CUI/game/Kit/highlightRound.png");
    ring.setPosition(area.center());
    ring.setSize({ringSize, ringSize});
    ring.setVisible(shape != HoleShape::Box);
    shadeCorners(area, shape);

    outline.stopAllActions();
    hand_.forget();
    handRunAction(area, side);
    // The control acts on the touch that turned the page, and a pop-up may still be closing: the hand keeps looking
    // at what it must keep clear of.
    outline.every(kLookSeconds, [this, area, side] { handRunAction(area, side); });
}

void DlgGuide::shadeCorners(const Rect& area, HoleShape shape) {
    Node& corners = widget("Corners");
    corners.removeAllChildren();
    if (shape == HoleShape::Box) return;
    // Each corner of the hole outside the disc, as the point of the corner and the arc of the disc across it.
    const Vec2 center = area.center();
    const double radius = std::min(area.width, area.height) / 2;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Vec2 away{quarter == 0 || quarter == 3 ? 1.0 : -1.0, quarter < 2 ? 1.0 : -1.0};
        // The count of a round control stands in its lower right corner, which stays lit.
        if (shape == HoleShape::DiscAndCount && away.x > 0 && away.y < 0) continue;
        std::vector<Vec2> corner;
        for (int step = 0; step <= kArcSteps; ++step) {
            const double angle = kPi / 2 * (quarter + static_cast<double>(step) / kArcSteps);
            corner.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
        corner.push_back(center + Vec2{away.x * area.width / 2, away.y * area.height / 2});
        corners.addChild(std::make_shared<PolygonNode>(game.engine, std::move(corner), kBlack.withAlpha(kShadeAlpha)));
    }
}

HandSights DlgGuide::sightsBeside(const Rect& area) const {
    std::vector<Shown> shown;
    for (const NodePtr& window : game.world.layers.get_layer_ui()->children()) {
        if (window != view && window->isVisible()) collectShown(*window, shown);
    }
    HandSights sights;
    for (const auto& [part, holdsControls, scrolls] : shown) {
        const Rect box = part->worldBox();
        // A pop-up's shade hides whatever lies beneath it.
        if (!scrolls && part->isTouchEnabled() && box.contains({0, 0}) &&
            box.contains({kScreen.width, kScreen.height})) {
            sights = {};
            continue;
        }
        // The control itself, what is on it, and what holds it.
        if (area.contains(box.center()) || box.contains(area.center())) continue;
        const auto* label = dynamic_cast<const Label*>(part);
        const bool caption = label != nullptr && !label->text().empty();
        const bool control =
            part->isTouchEnabled() && !holdsControls && dynamic_cast<const ScrollView*>(part) == nullptr;
        if (caption || control) sights.kept.push_back(box);
        if (!caption && !control && isIcon(*part)) sights.icons.push_back(box);
    }
    Node& text = widget("Image_57");
    if (text.isVisible()) sights.kept.push_back(text.worldBox());
    return sights;
}

void DlgGuide::handRunAction(const Rect& area, HandSide side) {
    // The hand stands wholly on screen and hides no other control, no caption and not the page's text.
    hand_.pointAt(area, side, sightsBeside(area));
}

}  // namespace mg
