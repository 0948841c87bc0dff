/*
 * Runs the end of a fight as a chain of phases. show() grants the drops, opens a ResultBooking and
 * starts a ticker; tick() drives countUp() until experience and statistics have arrived,
 * stampGrade() and onStamped() pass on by delayed calls, and countRatedDollars() finishes the sum,
 * reveals the continue button and books. The statistics on screen come from counts_, which only
 * animates them, while the booking holds the real experience. book() is reached from several
 * paths, and the booking ignores repeats.
 */
#include "screens/results/DlgSettlement.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/WindowNames.h"
#include "data/TotalData.h"
#include "data/text/Strings.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/platform/Random.h"
#include "engine/scene/ColorLayer.h"
#include "engine/widgets/LoadingBar.h"
#include "profile/Compute.h"
#include "profile/GameCom.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "screens/common/ItemIcon.h"
#include "screens/menu/DlgMenu.h"
#include "ui/GameEngineQel.h"
#include "ui/GameUIManager.h"
#include "ui/MyText.h"
#include "ui/animations/Shareke.h"

namespace mg {
namespace {

using GAMEENGINEQEL::SetString_Vexel;

constexpr Color kWinShade{0, 0, 0, 128};
constexpr Color kLossShade{53, 5, 0, 128};
constexpr int kLevelText = 1801;
constexpr int kNoDropsText = 1809;
constexpr int kDropSlots = 2;
// Offers after a loss start at checkpoint 6.
constexpr int kLastCheckpointWithoutOffers = 5;

// The layout's widgets.
constexpr const char* kContinueButton = "Button_01";
constexpr const char* kBonusBadge = "ImageView_2993";
constexpr const char* kExtraDollars = "ImageView_3001/Label_01";
constexpr const char* kBeatRate = "BitmapLabel_3015";
constexpr const char* kStamp = "Image_17";
constexpr const char* kStampPlate = "Panel_15/bg";

// Layer 1 is the plate and layer 2 the stamp that lands on it: rank 3 gives word3_1.png and
// word3_2.png.
std::string gradePicture(int rank, int layer) {
    return "CUI/game/ImageView/word" + numberText(rank) + "_" + numberText(layer) + ".png";
}

// Whole percent, rounded down: 7 of 30 shots give "7(23%)". No shots give 0% instead of a division
// by zero. The product is taken in 64 bits, since a count above about 21 million times 100 would
// overflow a 32-bit int.
std::string withShare(int count, int shots) {
    return numberText(count) + "(" + numberText(shots == 0 ? 0 : count * std::int64_t{100} / shots) + "%)";
}

/// The drops summed by item, in the order of their first fall.
std::vector<ItemAmount> summed(const std::vector<ItemAmount>& drops) {
    std::vector<ItemAmount> sums;
    for (const ItemAmount& drop : drops) {
        // A first fall opens an entry, and the amount is added either way: A x1, B x2, A x3 become
        // A x4, B x2.
        const auto known = std::ranges::find(sums, drop.item, &ItemAmount::item);
        (known != sums.end() ? *known : sums.emplace_back(ItemAmount{drop.item})).amount += drop.amount;
    }
    return sums;
}

/// The share of all players that the fight is said to have beaten: 16 % + checkpoint / 1.8 % + luck / 200 %.
int beatRate(int checkpoint, int luck) {
    // Everything is brought over 1800, so that the fractions add up before the one integer
    // division: checkpoint 10 with luck 100 gives 39700 / 1800 = 22. Luck moves the sum by half a
    // percent at most.
    return (16 * 1800 + checkpoint * 1000 + luck * 9) / 1800 % 100;
}

}  // namespace

DlgSettlement::DlgSettlement(ScreenContext& context)
    : Screen(context, "CUI/game/Settlement.json", kWinShade), ticker_(context.engine) {
    button(kContinueButton, [this] { FunButtleClear(); });
    button("Button_02", [this] { FunButtle02(); });
    bindText("BitmapLabel_14", "无尽关卡自");
    bindText("Button_01/BitmapLabel_01", "继续自");
    bindText("ImageView_2963/Label_2965", "射击次数");
    bindText("ImageView_2964/Label_2965", "命中次数");
    bindText("ImageView_2965/Label_2965", "爆头次数");
    bindText("ImageView_2966/Label_2965", "连续爆头");
    bindText("ImageView_2967/Label_2965", "击杀次数");
    bindText("Label_2992", "任务奖励");
    bindText("Label_3000", "加成奖励");
    // Filled once the stamp has landed, but bound now too, so that a damaged typeface of it refuses the fight on the
    // loadout, where the window is built, and does not keep the results from ending.
    bindText(kBeatRate, "击败率");
    widget<ImageView>("ImageView_3007").loadTexture(game.strings.folder() + "/ImageView/DlgSettlement/font03.png");
    widget<Label>("Label_15").setText(game.strings.text(kNoDropsText));

    // The scene of the fight lies behind the view's shade.
    auto& scene = view->add<ImageView>();
    // showTitle and onhide find the picture by this name.
    scene.setName("Scene");
    scene.setSize({2 * kScreen.height, kScreen.height});
    scene.setPosition(kScreen.center());
    scene.setZOrder(-1);
}

void DlgSettlement::show() {
    Screen::show();
    game.audio.playBackgroundMusicNoCover("sounds/mainbgSound.mp3", true);
    showTitle();
    grantAndShowDrops();
    game.audio.playEffect("sounds/EndRise.mp3");

    const SettlementResult& result = game.progress;
    booking_.emplace(game.user, game.progress, game.ledger, game.data, RunningCount::stepFor(result.font2));
    // The counts start at 0. The dollars run to font9 first; onStamped then replaces that count
    // with one from font9 to font12.
    counts_ = {RunningCount(result.font3), RunningCount(result.font4), RunningCount(result.font5),
               RunningCount(result.font6), RunningCount(result.font7), RunningCount(result.font9),
               RunningCount(result.font10)};
    showCounts();
    // Reads booking_, so it has to come after the emplace.
    showExperience();
    for (const char* name : {kContinueButton, kBonusBadge, kExtraDollars, kBeatRate, kStamp})
        widget(name).setVisible(false);
    // sparkle() hangs its emitter on the stamp; one left from an earlier showing goes here.
    widget(kStamp).removeAllChildren();
    widget<ImageView>(kStampPlate).loadTexture(gradePicture(result.rank, 1));
    // onStamped shakes the plate, so each showing starts it from the stamp's place.
    widget(kStampPlate).setPosition(widget(kStamp).position());

    phase_ = Phase::CountUp;
    // Stopped first, so that a new showing does not start on top of a run still going.
    ticker_.stop();
    ticker_.start(0.01, [this](double) { tick(); });
}

void DlgSettlement::onhide(Callback done) {
    // Booking also stops the ticker, so no tick changes the widgets while the window closes.
    book();
    view->stopAllActions();
    closeAfter(kClosingSeconds, [this, done = std::move(done)] {
        view->get<ImageView>("Scene").loadTexture("");
        if (done) done();
    });
}

void DlgSettlement::showTitle() {
    const auto [raid, mode] = game.progress.getGameConfigDate();
    const bool endless = mode == RaidMode::Endless;
    // An endless run counts as won here, whatever winLoss says, and has the bound text as its
    // heading in place of the picture.
    const Outcome outcome = endless ? Outcome::Won : game.progress.winLoss;
    const bool won = outcome == Outcome::Won;
    game.progress.setisWin(outcome);
    if (auto* menu = game.windows.find_window<DlgMenu>(window_name::kMenu)) menu->setWin(outcome);

    auto& title = widget<ImageView>("ImageView_3013");
    title.loadTexture(game.strings.folder() + "/ImageView/DlgSettlement/" + (won ? "font04.png" : "word_2.png"));
    title.setVisible(!endless);
    widget("BitmapLabel_14").setVisible(endless);
    widget("Rays").setVisible(won);
    view->get<ImageView>("Scene").loadTexture("CUI/sence/" + raid->mapName + ".jpg");
    static_cast<ColorLayer&>(*view).setFill(won ? kWinShade : kLossShade);
    game.audio.playEffect(won ? "sounds/EndWin.mp3" : "sounds/EndLost.mp3");
}

void DlgSettlement::grantAndShowDrops() {
    // Each drop is granted, but the two slots show only items that are not packages of dollars or
    // gold. With packages alone, both slots stay hidden and so does the no-drops text.
    const std::vector<ItemAmount> drops = summed(game.progress.propTable);
    for (int slot = 1; slot <= kDropSlots; ++slot) widget("Drop" + numberText(slot)).setVisible(false);
    int shown = 0;
    for (const ItemAmount& drop : drops) {
        game.ledger.grantDrop(drop.item, drop.amount);
        const bool isPackage = item::isDollarPackage(drop.item) || item::isGoldPackage(drop.item);
        if (!isPackage && shown < kDropSlots) showDrop(++shown, drop);
    }
    widget("Label_15").setVisible(drops.empty());
}

void DlgSettlement::showDrop(int slot, const ItemAmount& drop) {
    const ItemConfig& config = game.data.data_itemConfigs.at(drop.item);
    Node& cell = widget("Drop" + numberText(slot));
    cell.get<ImageView>("Icon").loadTexture(itemIconPath(config.iconPng));
    cell.get<Label>("Label_01").setText(config.itemName);
    cell.get<Label>("Label_02").setText("x" + numberText(drop.amount));
    cell.setVisible(true);
}

void DlgSettlement::showCounts() {
    const auto value = [this](const std::string& row) -> Label& { return widget<Label>(row + "/Label_01"); };
    // The divisor is the final number of shots, not the running one, so the percentages climb with
    // their counts: 10 hits of 40 shots pass 5(12%) on the way to 10(25%).
    const int shots = game.progress.font3;
    SetString_Vexel(value("ImageView_2963"), counts_.shots.value());
    SetString_Vexel(value("ImageView_2964"), withShare(counts_.hits.value(), shots));
    SetString_Vexel(value("ImageView_2965"), withShare(counts_.headshots.value(), shots));
    SetString_Vexel(value("ImageView_2966"), counts_.bestCombo.value());
    SetString_Vexel(value("ImageView_2967"), counts_.kills.value());
    SetString_Vexel(value("ImageView_2994"), counts_.dollars.value());
    SetString_Vexel(value("ImageView_2995"), counts_.gold.value());
}

void DlgSettlement::showExperience() {
    const int held = booking_->experience();
    const int needed = booking_->experienceNeeded();
    widget<Label>("ImageView_01/Label_01").setText(game.strings.text(kLevelText) + numberText(booking_->level()));
    widget<Label>("LoadingBar_2960/Label_01").setText(numberText(held) + "/" + numberText(needed));
    // The 100.0 keeps the division out of integers: 30 of 120 fills 25 percent.
    widget<LoadingBar>("ProgressBar_214").setPercent(100.0 * held / needed);
}

// In the Stamp phase a tick does nothing, though the ticker runs on; the delayed calls of
// stampGrade and onStamped carry the sequence forward.
void DlgSettlement::tick() {
    if (phase_ == Phase::CountUp) {
        countUp();
    } else if (phase_ == Phase::RatedDollars) {
        countRatedDollars();
    }
}

void DlgSettlement::countUp() {
    // Read before the step, so the tick that hands over the last experience still counts as
    // movement.
    bool moved = booking_->hasExperienceLeft();
    // A level gained in view opens the reward window, while book() grants the rewards of the
    // levels it raises itself.
    if (moved && booking_->addExperienceStep()) game.windows.show_window(window_name::kLevelUpReward);
    // advance() stands left of the || so that it runs for each count. The other way round, one
    // moving count would hold up those after it.
    for (RunningCount* count : counts_.all()) moved = count->advance() || moved;
    if (!moved) {
        // A count halts when its step no longer fits: a target of 200 goes by 3 and stops at 198,
        // and finish() sets the 200.
        for (RunningCount* count : counts_.all()) count->finish();
        game.audio.stopAllEffects();
        stampGrade();
    }
    showExperience();
    showCounts();
}

void DlgSettlement::stampGrade() {
    // Leaving CountUp right away keeps the next tick from stamping again.
    phase_ = Phase::Stamp;
    auto& stamp = widget<ImageView>(kStamp);
    stamp.loadTexture(gradePicture(game.progress.rank, 2));
    stamp.setScale(4);
    stamp.setVisible(true);
    stamp.runAction(act::scaleTo(0.5, 1, ease::in(3)));
    // The delay equals the length of the scaling, so sound and shake come as the stamp reaches its
    // final size. Change both together.
    view->after(0.5, [this] { onStamped(); });
}

void DlgSettlement::onStamped() {
    game.audio.playEffect("sounds/EndScore.mp3");
    sparkle();

    const int beaten = beatRate(game.progress.getCurrentCheckpoint(), game.random.between(1, 100));
    bindText(kBeatRate, "击败率").setString(numberText(beaten));
    widget(kBonusBadge).get<Label>("Label_01").setText(numberText(game.progress.font8) + "%");
    widget(kBonusBadge).setVisible(game.progress.font8 > 0);

    Shareke shake;
    shake.setAction(widget(kStampPlate), 0.2);
    shake.PlayAction();

    view->after(0.7, [this] {
        game.audio.playEffect("sounds/EndRise.mp3");
        widget(kBeatRate).setVisible(true);
        // The new count starts where the first one ended, with a step taken from the full target:
        // from 540 to 600 it goes by 10, in six ticks. If font12 equals font9, the next tick
        // finishes it.
        counts_.dollars = RunningCount(game.progress.font12, game.progress.font9);
        phase_ = Phase::RatedDollars;
    });
}

void DlgSettlement::sparkle() {
    // A decoration: a file that cannot be read costs the sparkle and nothing that follows it.
    game.engine.log().guard([this] {
        auto& burst = widget(kStamp).add<ParticleEmitter>("CUI/CJ_Arma/SetterLiter.plist");
        burst.setPosition(widget(kStamp).contentSize().center());
        burst.setScale(2);
        burst.setDuration(0.5);
        burst.setAutoRemove(true);
    });
}

void DlgSettlement::countRatedDollars() {
    if (counts_.dollars.advance()) return showCounts();
    counts_.dollars.finish();
    showCounts();
    game.audio.stopAllEffects();
    SetString_Vexel(widget<Label>(kExtraDollars), game.progress.font11);
    widget(kExtraDollars).setVisible(true);
    widget(kContinueButton).setVisible(true);
    // The phase stays RatedDollars; it is the ticker stopped in book() that keeps this method from
    // running again.
    book();
    if (game.progress.winLoss == Outcome::Lost) view->after(1, [this] { offerAfterLoss(); });
}

void DlgSettlement::book() {
    ticker_.stop();
    // booking_ is empty until the first show(), so a window that quits without having been shown
    // books nothing.
    if (booking_) booking_->book();
}

// Takes the first offer whose level is not below the player's and whose gun stands at 0 in the
// lock list. A draw above 70 opens the weapon offer; otherwise an advert is requested if the flag
// is 1. Either way the search ends there, so one loss leads to one of them at most.
void DlgSettlement::offerAfterLoss() {
    if (game.progress.getCurrentCheckpoint() <= kLastCheckpointWithoutOffers) return;
    const List<int> gunLevels = game.user.getLock();
    for (const LostConfig& offer : game.data.data_lostConfigs) {
        if (offer.level < game.user.getlevel() || gunLevels.at(offer.buyGun) != 0) continue;
        if (game.random.between(1, 100) > 70) {
            game.windows.setshow_window(window_name::kWeaponOffer, offer.id);
        } else if (game.user.getbutton().at(offer_flag::kNoPurchaseToday) == 1) {
            game.compute.SDK(SdkKind::Advert);
        }
        return;
    }
}

void DlgSettlement::FunButtleClear() {
    game.compute.SDK(SdkKind::SubmitScore, {}, numberText(game.progress.font7));
    game.windows.hide_show_window();
    game.windows.show_window(window_name::kMenu);
    // The save has to follow the booking, which adds the fight's experience to the day's task. It
    // does, because the continue button is revealed in the same call that books.
    game.progress.SaveDayTask();
    game.audio.stopAllEffects();
}

void DlgSettlement::FunButtle02() {
    // The record card reads the service record as it opens, so this fight has to be booked before.
    book();
    game.progress.setDayTask(mission::kShares, 1);
    game.windows.show_window(window_name::kRecordCard);
}

}  // namespace mg
