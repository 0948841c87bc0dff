#include "ui/GameEngineQel.h"

#include "core/AudioManager.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "ui/UiContext.h"

namespace mg::GAMEENGINEQEL {

void SetButtonString_Vexel(Node& button, std::string_view child, std::string text, bool fit) {
    constexpr double kSideMargin = 0.15;
    auto& label = button.get<Label>(child);
    label.setText(std::move(text));
    if (!fit) return;
    const Size room = button.contentSize();
    const Size needed = label.contentSize();
    if (needed.width > room.width) label.setScaleX(room.width / needed.width - kSideMargin);
    if (needed.height > room.height) label.setScaleY(room.height / needed.height);
}

void SetZ_Vexel(Node& node, Node& parent, int zOrder) {
    node.removeFromParent();
    parent.addChild(node.shared_from_this(), zOrder);
}

void ButtleSound_Vexel(const UiContext& ui) {
    if (ui.audio.musicIsOn()) ui.audio.playEffect("sounds/buttle.mp3");
}

void setTexture_Vexel(Sprite& sprite, const std::string& path) {
    sprite.loadTexture(path);
}

int Algorithms_Rounded(double x) {
    if (x < 0) return 0;
    return Getint(x) + (x - std::floor(x) > 0.2 ? 1 : 0);
}

double Algorithms_ADD(double current, double target) {
    // The step grows tenfold with each tenfold gap. A gap beyond the last band, infinite ones included, is left
    // for the caller to close.
    const double gap = target - current;
    double step = 1;
    for (int band = 0; band < 4; ++band, step *= 10) {
        if (gap < 50 * step) return current + step;
    }
    return current;
}

NodePtr Mouse(Engine& engine, TouchListener listener) {
    engine.log().debug("创建鼠标事件");
    auto layer = std::make_shared<Node>(engine, Size{kScreen.width, kScreen.height / 2});
    layer->setY(kScreen.height);
    layer->addTouchListener(std::move(listener));
    return layer;
}

}  // namespace mg::GAMEENGINEQEL
