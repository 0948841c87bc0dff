#pragma once

#include "engine/widgets/ScrollView.h"

namespace mg {

/// A scroll view that stacks its children in order, from the top or from the left, and grows to hold them.
class ListView final : public ScrollView {
public:
    explicit ListView(Engine& engine) : ScrollView(engine) {}

    /// The space between two items.
    void setGap(double gap) { gap_ = gap; }

    void addChild(NodePtr child) override;
    void removeAllChildren() override;
    using ScrollView::addChild;

private:
    ListView(const ListView&) = default;
    NodePtr cloneSelf() const override { return NodePtr(new ListView(*this)); }
    void arrange();

    double gap_ = 0;
};

}  // namespace mg
