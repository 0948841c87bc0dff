/*
 * Builds one card for every configured gun up front, then offers the player a chosen few of them.
 * `open` poses the cards of the guns it is given, puts them in the scroll list and slides the
 * panel in; a tap on a card closes the panel and passes that gun's id to the caller's handler.
 * `cards_` keeps the cards from one opening to the next, while closing empties the scroll list.
 */
#include "screens/armoury/loadout/GunPicker.h"

#include "data/TotalData.h"
#include "data/text/Strings.h"
#include "engine/actions/Actions.h"
#include "engine/armature/ArmatureNode.h"
#include "engine/base/NumberText.h"
#include "engine/text/Label.h"
#include "screens/common/MarchingArrow.h"
#include "screens/common/WeaponLook.h"
#include "ui/GUIbutton.h"
#include "ui/UiContext.h"

namespace mg {
namespace {

constexpr int kHintText = 2309;
constexpr int kTitleText = 2310;
constexpr Vec2 kAway{0, 650};
constexpr double kSlideSeconds = 0.1;
constexpr double kFirstCardX = 196;
// The right arrow starts out visible only above this number: hidden for 3 guns, shown for 4.
constexpr std::size_t kCardsInView = 3;

}  // namespace

GunPicker::GunPicker(UiContext& ui, Widget& panel, const Node& cardTemplate, ChoiceHandler onChoice)
    : ui_(ui),
      GunPanle(panel),
      GunListView(panel.get<ScrollView>("ScrollView_39")),
      spriteLeft(panel.get<ImageView>("Left")),
      spriteRight(panel.get<ImageView>("Right")),
      onChoice_(std::move(onChoice)) {
    panel.get<Label>("Label_70").setText(ui.strings.text(kHintText));
    panel.get<Label>("Label_36").setText(ui.strings.text(kTitleText));
    panel.onTouch([this](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Ended) close();
    });
    ComponentUtil::createGUIbutton(ui, panel.get<Button>("Close"), [this] { close(); });
    initGunList(cardTemplate);
}

void GunPicker::initGunList(const Node& cardTemplate) {
    // `open` looks the cards up by gun id, so the configuration must list its guns in id order
    // without gaps.
    for (const GunConfig& gun : ui_.data.data_gunConfigs) cards_.push_back(creteGunPanle(cardTemplate, gun.id));
    mScrollView.IniterScroll(GunListView, cardTemplate, 0, MyScrollView::Mode::Horizontal);
    mScrollView.followFinger(GunPanle.get("Image_38"), kFirstCardX);
    mScrollView.setCallFunc([this](MyScrollView::Side side, bool atEnd) { setShowAc(side, !atEnd); });
    mScrollView.listViewEvent();
}

NodePtr GunPicker::creteGunPanle(const Node& cardTemplate, int gunId) {
    const GunConfig& gun = ui_.data.data_gunConfigs.at(gunId);
    NodePtr card = cardTemplate.clone();
    card->setName("Card" + numberText(gunId));
    card->setVisible(true);
    card->get<Label>("gunName").setText(gun.name);
    addWeapon(card->get("Model"));
    ComponentUtil::createGUIbutton(ui_, card->get<Button>("Button_31_0_1"), [this, gunId] {
        // Closing comes first, so the handler finds the list already emptied. The card leaves the
        // list while its own button is being handled, but `cards_` still holds it.
        close();
        onChoice_(gunId);
    });
    return card;
}

void GunPicker::open(const std::vector<int>& gunIds) {
    std::vector<NodePtr> offered;
    for (const int gunId : gunIds) {
        offered.push_back(cards_.at(gunId));
        poseOwnedWeapon(offered.back()->get<ArmatureNode>("Model/Weapon"), ui_.data.data_gunConfigs.at(gunId),
                        ui_.user);
    }
    mScrollView.removeAllChildren();
    mScrollView.AgainAllChildren(std::move(offered));
    mScrollView.jumpToPercent(1);
    setShowAc(MyScrollView::Side::Left, false);
    setShowAc(MyScrollView::Side::Right, gunIds.size() > kCardsInView);

    // A close may still be sliding, and its final hide would take the reopened panel away.
    GunPanle.stopAllActions();
    GunPanle.setVisible(true);
    GunPanle.runAction(act::moveTo(kSlideSeconds, {}));
}

void GunPicker::close() {
    // The cards go at once, so the panel slides out empty and hides when the 0.1 s move has ended.
    mScrollView.removeAllChildren();
    GunPanle.stopAllActions();
    GunPanle.runAction(act::sequence(act::moveTo(kSlideSeconds, kAway), act::hide()));
}

void GunPicker::reset() {
    mScrollView.removeAllChildren();
    GunPanle.stopAllActions();
    GunPanle.setPosition(kAway);
    GunPanle.setVisible(false);
    marchArrow(spriteLeft);
    marchArrow(spriteRight);
}

void GunPicker::setShowAc(MyScrollView::Side side, bool visible) const {
    (side == MyScrollView::Side::Left ? spriteLeft : spriteRight).setVisible(visible);
}

}  // namespace mg
