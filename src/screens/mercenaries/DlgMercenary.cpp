/*
 * Runs the mercenary window: a carousel of five cards, with buttons that act on the card in the
 * middle. nowHeadIndex is that card, and nearly everything drawn depends on it. Scrolling picks a
 * new index once the finger is up, and updateScrollViewHead then centres the card and refreshes
 * the window through updateAll. Hiring, training and choosing who fights change the stored data
 * first and redraw from it afterwards.
 */
#include "screens/mercenaries/DlgMercenary.h"

#include <algorithm>
#include <utility>

#include "core/GameWorld.h"
#include "core/WindowNames.h"
#include "data/TotalData.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "screens/common/MarchingArrow.h"
#include "screens/shop/DlgShop.h"
#include "ui/Dialage.h"
#include "ui/GameEngineQel.h"
#include "ui/GameUIManager.h"
#include "ui/MyScrollView.h"
#include "ui/MyText.h"

namespace mg {
namespace {

constexpr int kCards = 5;
constexpr double kPitch = 546;
constexpr double kCentreLine = 568;
// A card moved by this share of the pitch gives way to its neighbour on release, where half would
// otherwise be needed.
constexpr double kReleaseThreshold = 0.3;
constexpr int kFirstHiringLevel = 5;

constexpr const char* kLevelUpButton = "Button_lvup";
constexpr const char* kRestButton = "Button_rest";

// The start is counted from the given home and not from where the node is, so a slide begun during
// another does not shift the end.
void slideHome(Node& node, Vec2 home, double offset) {
    node.stopAllActions();
    node.setPosition(home + Vec2{offset, 0});
    node.runAction(act::moveTo(0.5, home, ease::exponentialOut));
}

}  // namespace

// The homes of the two buttons are read here, before any slide can move them.
DlgMercenary::DlgMercenary(ScreenContext& context)
    : Screen(context, "CUI/game/YB_Mercenaries.json"),
      topBar_(context, layout(), [this] { FunButtle05(); }),
      carousel_(widget<ScrollView>("Carousel")),
      levelUpHome_(widget(kLevelUpButton).position()),
      restHome_(widget(kRestButton).position()) {
    button("Button_Clear", [this] { FunButtleClear(); });
    button("Shop", [this] { FunButtle02(); });
    button(kLevelUpButton, [this] { FunButtleLvUp(); });
    button(kRestButton, [this] { FunButtleRest(); });
    bindText("Shop/Caption", "商店自");
    bindText("Panel_explain/Label", "雇佣解锁提示1");
    createHeadAll();
    CrateMouseEvent();
}

void DlgMercenary::show() {
    Screen::show();
    game.progress.setpartner();
    setFont();
    marchArrow(widget<ImageView>("ArrowLeft"));
    marchArrow(widget<ImageView>("ArrowRight"));

    // The window may have been left in the middle of a slide, or with bars still running.
    widget(kLevelUpButton).setPosition(levelUpHome_);
    widget(kRestButton).setPosition(restHome_);
    // Cards count from 1, as do the configs' ids and the mercenary index.
    for (int id = 1; id <= kCards; ++id) card(id).settleBars(levelOf(id));
    updateScrollViewHead(nowHeadIndex);
    // updateScrollViewHead gets the current index as the previous one and so skips this update.
    card(nowHeadIndex).updateData(levelOf(nowHeadIndex));

    game.world.game_KeypadMainLayer.addKeypadMainLayer(*view, [this] { FunButtleClear(); });
    game.diale.setCallFuncs([this](int) { setFont(); });
}

void DlgMercenary::createHeadAll() {
    carousel_.setInnerSize({kPitch * kCards + kCentreLine, 0});
    for (const PartnerConfig& config : game.data.data_partnerConfigs) {
        const NodePtr& root = headArray.emplace_back(game, config).wdiget;
        // Card 1 stands on the centre line at 568, card 2 at 1114 and card 5 at 2752. Scrolling by
        // one pitch brings the next card to the line.
        root->setPosition({kPitch * (config.id - 1) + kCentreLine, carousel_.contentSize().height / 2});
        carousel_.addChild(root);
    }
}

void DlgMercenary::CrateMouseEvent() {
    // onScroll needs this flag to tell a drag from the movement after release.
    MyScrollView::MouseGame(
        *view, {}, [this](Vec2) { dragging_ = true; }, [this](Vec2) { dragging_ = false; });
    carousel_.onScroll([this](ScrollView::Event event) {
        if (event == ScrollView::Event::Scrolling) onScroll();
    });
}

void DlgMercenary::onScroll() {
    if (dragging_) {
        Node& nearest = *card(getScrollViewIndex()).wdiget;
        const double distance = std::abs(nearest.worldPosition().x - kCentreLine);
        // The nearest card has full size on the centre line and shrinks to the resting scale half
        // a pitch away, 273 units, where its neighbour becomes the nearest. At 136.5 units it is
        // midway between the two.
        nearest.setScale(std::lerp(1, Head::kRestingScale, distance / (kPitch / 2)));
        return;
    }
    // The new index is worked out before the exchange stores it, so the threshold is measured
    // against the card that was in the middle until now.
    const int previous = std::exchange(nowHeadIndex, getScrollViewIndex(kReleaseThreshold));
    if (nowHeadIndex != previous) game.audio.playEffect("sounds/PartnerSlide.mp3");
    updateScrollViewHead(previous);
}

int DlgMercenary::getScrollViewIndex(double threshold) const {
    // The first card's distance left of the centre line gives the place as a fraction: scrolled by
    // 720, it is 1 + 720 / 546, about 2.32. A pull to the right of the start counts as 1.
    const double place = 1 + std::max(0.0, kCentreLine - card(1).wdiget->worldPosition().x) / kPitch;
    int index = static_cast<int>(std::floor(place + 0.5));
    // Place 2.32 rounds to 2. If 2 is already the middle card, the 0.32 passes the threshold of
    // 0.3 and the result is 3. Without a threshold it stays the nearest card.
    if (threshold > 0 && index == nowHeadIndex && std::abs(place - index) >= threshold) index += place > index ? 1 : -1;
    // A pull beyond the last card would otherwise give 6.
    return std::clamp(index, 1, kCards);
}

void DlgMercenary::updateScrollViewHead(int previous) {
    // Five cards span four steps, so each is 25 percent: card 3 lies at 50.
    carousel_.scrollToPercentHorizontal(100.0 * (nowHeadIndex - 1) / (kCards - 1), 0.1);
    for (const Head& head : headArray) head.SatrAction(false);
    // The data is filled in by the callback, and only if the middle card has changed.
    card(nowHeadIndex).SatrAction(true, [this, previous] {
        if (nowHeadIndex != previous) card(nowHeadIndex).updateData(levelOf(nowHeadIndex));
    });
    updateAll();
}

void DlgMercenary::updateAll() {
    widget("ArrowLeft").setVisible(nowHeadIndex > 1);
    widget("ArrowRight").setVisible(nowHeadIndex < kCards);
    widget("Pages/Frame").setPosition(widget("Pages/Face" + numberText(nowHeadIndex)).position());
    // A mercenary index of 0 matches no card, so none is marked as fighting.
    for (int id = 1; id <= kCards; ++id) card(id).initLock(levelOf(id), id == game.user.getMercenaryIndex());
    updateButton();
}

// Below player level 5 only the explanation shows. From there on, a card at level 0 offers the
// level-up button alone, which then hires; a hired one adds the rest button, and at the top level
// Image_lv replaces the level-up button.
void DlgMercenary::updateButton() {
    const bool open = game.user.getlevel() >= kFirstHiringLevel;
    const int level = levelOf(nowHeadIndex);
    const bool atTop = level >= PartnerConfig::kTopLevel;
    widget("Panel_explain").setVisible(!open);
    widget(kRestButton).setVisible(open && level > 0);
    widget(kLevelUpButton).setVisible(open && !atTop);
    widget("Image_lv").setVisible(open && atTop);
    widget("Panel_lock").setVisible(open && price().currency == Currency::Gold);
    const int unlockLevel = game.data.data_partnerConfigs.at(nowHeadIndex).unlockLevel;
    bindText("Panel_lock/Label", "雇佣解锁提示2").setString(numberText(unlockLevel));
    updateRest();
    updateLvUpButton();
}

void DlgMercenary::updateRest() {
    const bool fighting = game.user.getMercenaryIndex() == nowHeadIndex;
    const std::string picture = fighting ? "CUI/game/Button/Button_big.png" : "CUI/game/Button/Button14.png";
    widget<Button>(kRestButton).loadTextures(picture, picture);
    bindText("Button_rest/Caption", fighting ? "休息" : "参战");
}

void DlgMercenary::updateLvUpButton() {
    const bool hired = levelOf(nowHeadIndex) > 0;
    const Charge cost = price();
    bindText("Button_lvup/Caption", hired ? "升级佣兵" : "解锁佣兵");
    widget<ImageView>("Image_icon")
        .loadTexture(hired ? "CUI/game/ImageView/wq/star_2.png" : "CUI/game/ImageView/wq/Lock.png");

    auto& label = widget<Label>("Label_mony");
    GAMEENGINEQEL::SetString_Vexel(label, cost.amount);
    auto& icon = widget<ImageView>("Image_icon1");
    icon.loadTexture(priceIconPath(cost));
    // The label's right edge depends on the amount just written, so the icon is placed after the
    // text is set.
    icon.setX(label.boundingBox().right() + 4);
}

void DlgMercenary::slideButtonsIn() {
    // The level-up button comes in from the left and the rest button from the right.
    constexpr double kDistance = 350;
    slideHome(widget(kLevelUpButton), levelUpHome_, -kDistance);
    slideHome(widget(kRestButton), restHome_, kDistance);
}

void DlgMercenary::FunButtleLvUp() {
    // Read before the deal, which raises the level: afterwards a new hire would look like a
    // training.
    const bool hired = levelOf(nowHeadIndex) > 0;
    if (game.deals.hireOrTrainMercenary(nowHeadIndex).done()) hired ? lvUpMercenary() : unLockMercenary();
    setFont();
}

void DlgMercenary::unLockMercenary() {
    // The rest button is hidden until the card is hired, so it must be made visible before it
    // slides in.
    updateAll();
    slideButtonsIn();
    game.audio.playEffect("sounds/WeaponUnlock.mp3");
}

void DlgMercenary::lvUpMercenary() {
    updateAll();
    card(nowHeadIndex).updateData(levelOf(nowHeadIndex));
    game.audio.playEffect("sounds/LevelUp.mp3");
}

void DlgMercenary::FunButtleRest() {
    // A second press on the fighting mercenary stores 0, for nobody. Choosing another replaces the
    // first, as there is a single index.
    game.user.setMercenaryIndex(game.user.getMercenaryIndex() == nowHeadIndex ? 0 : nowHeadIndex);
    updateAll();
}

void DlgMercenary::FunButtle02() {
    game.windows.switchWindow({window_name::kMercenaries}, window_name::kShop);
}

void DlgMercenary::FunButtle05() {
    // The window stays if the gold bank could not be shown.
    if (DlgShop::showGoldBank(game.windows)) game.windows.hide_window(window_name::kMercenaries);
}

void DlgMercenary::FunButtleClear() {
    game.windows.hide_window(window_name::kMercenaries);
    game.windows.show_window(window_name::kMenu);
}

int DlgMercenary::levelOf(int id) const {
    return game.user.getMercenaryData().at(id);
}

Charge DlgMercenary::price() const {
    return game.deals.mercenaryPrice(nowHeadIndex);
}

}  // namespace mg
