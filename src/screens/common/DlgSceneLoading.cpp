/*
 * Covers a change of screen with a ring that fills once and then runs the work handed over in the
 * request. setshow stores the work and show starts the ring, whose end calls finish to run the
 * work and hide the window. onhide drops the work and stops the tips.
 */
#include "screens/common/DlgSceneLoading.h"

#include <utility>

#include "core/WindowNames.h"
#include "data/TotalData.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/RadialProgress.h"
#include "engine/text/Label.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

constexpr double kFillSeconds = 1;
constexpr double kTipSeconds = 2;

}  // namespace

DlgSceneLoading::DlgSceneLoading(ScreenContext& context)
    : Screen(context, "CUI/game/SceneLoading.json", kBlack.withAlpha(200)),
      left(view->add<RadialProgress>("CUI/game/ImageView/ImageView34.png")),
      tipTimer_(context.engine) {
    left.setPosition(kScreen.center());
}

void DlgSceneLoading::setshow(std::any request) {
    // The cast throws when the request holds another type, and the overlay then stays as it was.
    loadingFun = std::any_cast<LoadingRequest>(request).funLoading;
    show();
}

void DlgSceneLoading::show() {
    Screen::show();
    setfnt();
    tipTimer_.stop();
    tipTimer_.start(kTipSeconds, [this](double) { setfnt(); });
    left.stopAllActions();
    left.setPercent(0);
    left.runAction(act::sequence(left.progressTo(kFillSeconds, 100), act::call([this] { finish(); })));
}

void DlgSceneLoading::onhide(Callback done) {
    Screen::onhide({});
    tipTimer_.stop();
    loadingFun = nullptr;
    // Called last, so that a callback which shows the overlay again does not have its new timer
    // and work cleared here.
    if (done) done();
}

void DlgSceneLoading::setfnt() {
    const auto& tips = game.data.data_tipsConfigs;
    // Tips are looked up by ids that must run from 1 without a gap.
    widget<Label>("Label").setText(tips.at(game.random.between(1, static_cast<int>(tips.size()))).info);
}

void DlgSceneLoading::finish() {
    // Guarded, so that the overlay goes even when the loading fails.
    if (loadingFun) game.engine.log().guard(std::exchange(loadingFun, nullptr));
    game.windows.hide_window(window_name::kSceneLoading);
}

}  // namespace mg
