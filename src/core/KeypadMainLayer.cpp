#include "core/KeypadMainLayer.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace mg {
namespace {

/// Logs its comings and goings, which tell why a key was or was not heard.
class WatchedLayer final : public Node {
public:
    using Node::Node;

private:
    void onEnterScene() override { engine().log().debug("KeypadLayer···onNodeEvent:enter"); }
    void onLeaveScene() override { engine().log().debug("KeypadLayer···onNodeEvent:exit"); }
};

}  // namespace

KeypadMainLayer::KeypadMainLayer(Engine& engine)
    : engine_(engine), KeypadLayer(std::make_shared<WatchedLayer>(engine)) {}

void KeypadMainLayer::addKeypadMainLayer(Node& parent, Handler back, Handler menu) {
    KeypadLayer->detach();
    parent.addChild(KeypadLayer);
    backClickFun = back ? std::move(back) : logging("BACK clicked!+");
    menuClickFun = menu ? std::move(menu) : logging("MENU clicked!+");
}

void KeypadMainLayer::onKeyReleased(Key key) const {
    if (!KeypadLayer->receivesTouches()) return;
    engine_.log().debug("KeypadLayer···onKeyReleased:" + std::to_string(static_cast<int>(key)));
    if (key == Key::Back) BackClickFun();
    if (key == Key::Menu) MenuClickFun();
}

KeypadMainLayer::Handler KeypadMainLayer::logging(const char* line) const {
    return [this, line] { engine_.log().debug(line); };
}

void KeypadMainLayer::run(const Handler& handler) const {
    // A copy, since a handler usually shows a window that replaces it.
    if (handler) engine_.log().guard(Handler(handler));
}

}  // namespace mg
