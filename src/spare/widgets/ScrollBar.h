#pragma once

#include "spare/widgets/AbstractNode.h"

namespace mg {

class ScrollView;

/// A bar that shows how far a scroll view has been scrolled. It fades in when the view is touched, and out after
/// the release. It takes the view's scroll handler.
class ScrollBar final : public AbstractNode {
public:
    explicit ScrollBar(ScrollView& scrolled);
    ~ScrollBar() override;

    /// Makes the track as high as this.
    void setSize(Size size) const;
    /// Makes the thumb this share of the track.
    void setProportion(double share) const;
    /// Places the thumb, at 0 at the bottom. The first call is ignored.
    void setRange(double share);
    void showin() const;
    void showout() const;

private:
    bool onTouchBegan(const Touch& touch) const;

    std::shared_ptr<ScrollView> scrollview;
    Node& ScrollBarpoint;  ///< The thumb; the view is the track.
    std::shared_ptr<TouchListener> touches_;
    bool iscreate = false;
};

}  // namespace mg
