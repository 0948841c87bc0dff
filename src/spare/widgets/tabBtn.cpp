/*
 * Lays out a row of picture buttons with a title on each, and moves one marker sprite to the tab
 * last chosen. A tab's click runs tabFunCall first and the row's own click second, so a call-back
 * that asks getMaker gets the new tab. The numbers count from 1, the vector from 0.
 */
#include "spare/widgets/tabBtn.h"

#include "core/GameWorld.h"
#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/text/Label.h"

namespace mg {
namespace {

constexpr double kGap = 10;
constexpr double kTitleSize = 25;
constexpr int kTitleZOrder = 10;

}  // namespace

tabBtn::tabBtn(GameWorld& world, const std::string& normal, const std::string& selected,
               const std::vector<std::string>& titles)
    : AbstractNode(std::make_shared<Node>(world.engine)) {
    if (titles.empty()) throw Error("a tab row needs a title");
    for (const std::string& text : titles) {
        ExtPictureItem& tab = *BtnData.emplace_back(std::make_unique<ExtPictureItem>(world, normal, selected));
        const int number = static_cast<int>(BtnData.size());
        tab.setID(number);
        // With tabs 100 wide, the third stands at (100 + 10) * 2 = 220.
        tab.setPosition((tab.view->contentSize().width + kGap) * (number - 1), 0);
        tab.setTouchClickFun([this, number](AbstractNode&) {
            tabFunCall(number);
            click();
        });
        view->addChild(tab.view);

        Label& title = view->add<Label>(text, "宋体", kTitleSize);
        title.setPosition(tab.getPosition());
        title.setZOrder(kTitleZOrder);
    }
    // Needs no move yet, as tab 1 stands at the row's origin. The titles' z-order keeps them above
    // it.
    MakerBtn = &view->add<Sprite>(selected);
}

void tabBtn::tabFunCall(int tab) {
    // A number outside the row, 0 included, throws here, before maker changes.
    MakerBtn->setPosition(BtnData.at(tab - 1)->getPosition());
    maker = tab;
    view->engine().log().debug("tab btn test this tab is :" + std::to_string(tab));
}

void tabBtn::setClickFun(std::function<void()> callback) {
    setTouchClickFun([callback = std::move(callback)](AbstractNode&) {
        if (callback) callback();
    });
}

}  // namespace mg
