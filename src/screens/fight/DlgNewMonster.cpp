#include "screens/fight/DlgNewMonster.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "battle/Battle.h"
#include "battle/FightAssets.h"
#include "core/Armature.h"
#include "core/WindowNames.h"
#include "data/TotalData.h"
#include "data/text/Strings.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/armature/ArmatureData.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/armature/ArmatureNode.h"
#include "engine/base/Log.h"
#include "engine/widgets/ImageView.h"
#include "profile/GameDataManager.h"
#include "screens/common/DlgSceneLoading.h"
#include "ui/Dialage.h"
#include "ui/GameEngineQel.h"
#include "ui/GameUIManager.h"
#include "ui/MyText.h"

namespace mg {
namespace {

constexpr double kPreviewSeconds = 5;
constexpr double kEntryWaitSeconds = 1;
constexpr double kFadeSeconds = 0.15;
constexpr int kContinueHintText = 1613;
constexpr Vec2 kFeet{120, -130};
constexpr double kModelScale = 1.4;
/// How much wider and deeper than the model's own shadow the preview's is: the soft picture is dark only in its
/// middle.
constexpr double kShadowGrowth = 1.5;

std::vector<std::string> monsterFiles() {
    std::vector<std::string> files;
    for (const char* model : {"monster1", "monster10", "monster11", "monster12", "monster13", "monster14", "monster2",
                              "monster3", "monster4", "boss1", "boss2", "dog1"}) {
        files.push_back(modelFile(std::string("pelterno_") + model));
    }
    return files;
}

/// The error goes to the error hook, and the player learns that the fight cannot start.
void refuse(ScreenContext& game, const std::exception& damage) {
    game.engine.log().report(damage);
    game.diale.setDiaDig(Dialage::kToast, {.text = game.strings.named("fight.damaged")});
}

}  // namespace

DlgNewMonster::DlgNewMonster(ScreenContext& context)
    : Screen(context, "CUI/game/NewMonster.json", Color{255, 10, 10, 10}), entryWait_(context.engine) {
    bindText("Label_01", "新怪介绍标题");
    const TouchListener anyTouch{.began = [](const Touch&) { return true; },
                                 .ended = [this](const Touch&) { onTouchEnded(); }};
    view->addChild(GAMEENGINEQEL::Mouse(game.engine, anyTouch), 10);
}

void DlgNewMonster::show() {
    Screen::show();
    layout().setOpacity(255);
    istouch = false;
    request_ = std::any_cast<PreviewRequest>(data);
    widget<ImageView>("Scene").loadTexture(smallScenePicture(*request_.raid));
    widget<Label>("Label_03").setText(game.strings.text(kContinueHintText));
    widget("Panel_36").removeAllChildren();
    widget("Label_33").setVisible(request_.raid->monsterInfoID != 0);
    if (request_.raid->monsterInfoID != 0) showMonster(*request_.raid);
    view->after(kPreviewSeconds, [this] { onTouchEnded(); });
}

void DlgNewMonster::onhide(Callback done) {
    // The card stays in sight while it closes and only fades at the end: the second after it is dark.
    closeAfter(act::sequence(act::delay(kClosingSeconds - kFadeSeconds), act::fadeOut(kFadeSeconds)),
               [this, done = std::move(done)] {
                   if (done) done();
                   widget("Panel_36").removeAllChildren();
               });
}

bool DlgNewMonster::canStart(ScreenContext& game, const RaidConfig& raid) {
    // The windows on the way in and out, which report for themselves when they cannot be built.
    for (const char* window :
         {window_name::kPreview, window_name::kSceneLoading, window_name::kHud, window_name::kResults}) {
        if (!game.windows.buildWindow(window)) {
            game.diale.setDiaDig(Dialage::kToast, {.text = game.strings.named("fight.damaged")});
            return false;
        }
    }
    try {
        checkFight(game.battle.services, raid);
        return true;
    } catch (const std::exception& damage) {
        refuse(game, damage);
        return false;
    }
}

void DlgNewMonster::runGame(ScreenContext& game, const PreviewRequest& request) {
    const auto enterOnce = [&game, mode = request.mode, entered = std::make_shared<bool>(false)](double share) {
        if (share < 1 || std::exchange(*entered, true)) return;
        try {
            game.battle.scene.enter_sence(game.progress.getCurrentCheckpoint(), mode);
        } catch (const std::exception& damage) {
            refuse(game, damage);
            return game.windows.show_window(window_name::kMenu);
        }
        game.windows.show_window(window_name::kHud);
    };
    const auto load = [&game, enterOnce] { game.engine.armatures().loadAllAsync(monsterFiles(), enterOnce); };
    game.windows.setshow_window(window_name::kSceneLoading, LoadingRequest{load});
    // Begun while the ring fills, the loading is over before the overlay goes.
    game.engine.armatures().loadAllAsync(monsterFiles(), {});
}

void DlgNewMonster::showMonster(const RaidConfig& raid) {
    // A text of two lines begins with the monster's name.
    const std::size_t lineEnd = raid.monsterInfo.find('\n');
    const bool named = lineEnd != std::string::npos;
    widget<Label>("Name").setText(named ? raid.monsterInfo.substr(0, lineEnd) : "");
    widget("Rule").setVisible(named);
    widget("Label_33").setY(named ? 120 : 164);
    widget<Label>("Label_33").setText(raid.monsterInfo.substr(named ? lineEnd + 1 : 0));

    const MonsterConfig& monster = game.data.monsterConfigs.at(raid.monsterInfoID);
    game.engine.armatures().load(modelFile(monster.model));
    auto& model = widget("Panel_36").add<ArmatureNode>(monster.model);
    model.play("Walk_action");
    model.gotoAndPause(0);
    model.setScale(kModelScale);
    model.setColor({monster.monsterColor.red, monster.monsterColor.green, monster.monsterColor.blue});
    model.setPosition(kFeet);
    if (request_.mode == RaidMode::Bonus) {
        // A flying target is small and has no feet to stand on.
        model.setScale(2 * kModelScale);
        model.setPosition(Vec2{kFeet.x, 20} - model.contentSize().center() * model.scaleX());
    }
    standOnShadow(model);
}

/// Lays the preview's shadow under the model's own, where the fight draws it: a walker stands on it, and what
/// flies or has no shadow of its own has none.
void DlgNewMonster::standOnShadow(const ArmatureNode& model) {
    auto& shadow = widget<ImageView>("Shadow");
    const auto armature = game.engine.armatures().get(model.armatureName());
    const bool grounded = request_.mode != RaidMode::Bonus &&
                          std::ranges::any_of(armature->bones, [](const auto& bone) { return bone.name == "shadow"; });
    shadow.setVisible(grounded);
    if (!grounded) return;
    const int bone = armature->boneIndex("shadow");
    const ArmatureData::BonePose pose = armature->poseAt(&armature->animations.at("Walk_action"), 0).at(bone);
    const Rect area = armature->pictures.at(pose.picture).area;
    const Rect box = (shadow.parent()->toWorld().inverse() * model.toWorld() * pose.transform).bounds(area);
    shadow.setPosition(box.center());
    shadow.setSize({box.width * kShadowGrowth, box.height * kShadowGrowth});
}

void DlgNewMonster::onTouchEnded() {
    if (std::exchange(istouch, true)) return;
    game.windows.hide_window(window_name::kPreview, [this] {
        entryWait_.start(kEntryWaitSeconds, [this](double) {
            entryWait_.stop();
            runGame(game, request_);
        });
    });
}

}  // namespace mg
