#pragma once

#include "engine/widgets/Widget.h"

namespace mg {

/// A button that shows one of three nodes, as it is at rest, pressed or disabled. It is as large as the first.
class MenuItem final : public Widget {
public:
    /// A null node falls back on the normal one.
    struct Looks {
        NodePtr normal;
        NodePtr selected;
        NodePtr disabled;
    };

    MenuItem(Engine& engine, Looks looks) : Widget(engine), looks_(std::move(looks)) {
        setContentSize(looks_.normal->contentSize());
        for (const NodePtr& look : {looks_.normal, looks_.selected, looks_.disabled}) {
            if (!look) continue;
            look->setAnchor({0.5, 0.5});
            look->setPosition(contentSize().center());
        }
        setTouchEnabled(true);
    }

private:
    void draw(const Pen& pen) const override {
        const NodePtr& look = !isTouchEnabled() ? looks_.disabled : isPressed() ? looks_.selected : looks_.normal;
        (look ? look : looks_.normal)->visit(pen);
    }

    Looks looks_;
};

}  // namespace mg
