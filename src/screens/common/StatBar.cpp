/*
 * Animates a stat bar in two stages, the present value first and the value after an upgrade
 * second. Both stages run as one sequence on current_, so stopping that node's actions in set ends
 * the whole fill, and fill begins with set for this reason.
 */
#include "screens/common/StatBar.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/base/NumberText.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/widgets/LoadingBar.h"

namespace mg {
namespace {

constexpr double kPercentPerSecond = 60;
constexpr int kStartOpacity = 120;

Action growth(int percent, std::function<void(double)> show) {
    // The speed is constant, so the time grows with the value: 30 percent takes half a second and
    // 90 takes one and a half.
    return act::valueFromTo(percent / kPercentPerSecond, 0, percent, std::move(show));
}

}  // namespace

StatBar::StatBar(Node& bar)
    : bar_(&bar),
      current_(&bar.get<LoadingBar>("Current")),
      next_(&bar.get<LoadingBar>("Next")),
      spark_(&bar.add<ParticleEmitter>("Particles/fire.plist")) {
    spark_->setVisible(false);
}

void StatBar::fill(int percent, int nextPercent, int stage) const {
    set(0, 0, stage);
    // Captures a copy of the bar's pointers, since the animation goes on after fill has returned.
    const auto showCurrent = [self = *this](double reached) {
        const auto [width, height] = self.bar_->contentSize();
        self.current_->setPercent(reached);
        self.spark_->setPosition({width * reached / 100, height / 2});
    };
    showCurrent(0);
    spark_->setVisible(true);
    current_->setOpacity(kStartOpacity);
    current_->runAction(
        act::sequence(act::spawn(growth(percent, showCurrent), act::fadeTo(percent / kPercentPerSecond, 255)),
                      act::call([spark = spark_] { spark->setVisible(false); }),
                      growth(nextPercent, [next = next_](double reached) { next->setPercent(reached); })));
}

void StatBar::set(int percent, int nextPercent, int stage) const {
    // Stages past the last picture reuse it: stage 6 shows picture 4, and stage 0 shows picture 1.
    const std::string picture =
        "CUI/game/ImageView/wq/highlever_" + numberText(std::clamp(stage, 1, kStagePictures)) + ".png";
    current_->stopAllActions();
    // A fill stopped midway leaves the bar partly faded, so full opacity is restored here.
    current_->setOpacity(255);
    current_->loadTexture(picture);
    current_->setPercent(percent);
    next_->loadTexture(picture);
    next_->setPercent(nextPercent);
    spark_->setVisible(false);
}

}  // namespace mg
