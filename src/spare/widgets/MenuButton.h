#pragma once

#include "spare/widgets/AbstractNode.h"
#include "spare/widgets/MenuItem.h"

namespace mg {

/// The base of the two buttons whose view is a menu item. A touch that ends on the item is a tap.
class MenuButton : public AbstractNode {
public:
    explicit MenuButton(const MenuItem::Looks& looks)
        : AbstractNode(std::make_shared<MenuItem>(looks.normal->engine(), looks)),
          image(static_cast<MenuItem&>(*view)) {
        MenuButton::registerTapHandler();
    }
    ~MenuButton() override { unregisterTapHandler(); }

    void registerTapHandler() final {
        image.onTouch([this](TouchPhase phase, const Touch&) {
            if (phase == TouchPhase::Ended) tap();
        });
    }
    void unregisterTapHandler() { image.onTouch({}); }

    MenuItem& image;

private:
    virtual void tap() = 0;
};

}  // namespace mg
