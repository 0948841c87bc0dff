#pragma once

#include <array>

#include "ui/MyText.h"

namespace mg {

struct GunConfig;
struct UiContext;

/// The look of the weapons screen's column of buttons: unlock for a locked gun, and upgrade, equip and ammunition
/// for an owned one, each with its price.
class GunButtons final {
public:
    GunButtons(UiContext& ui, Node& column);

    void refresh(const GunConfig& gun);
    /// Slides an owned gun's buttons in from the right, one after another.
    void flyIn();
    /// Ends a fly-in with every button in its place.
    void settle() const;
    bool flying() const;

private:
    void showLocked(const GunConfig& gun);
    void showOwned(const GunConfig& gun, int level);

    UiContext& ui_;
    Node& column_;
    MyText equipCaption_;
    MyText lockHint_;
    std::array<Node*, 3> flying_;  ///< In the order of their arrival.
    double homeX_;
};

}  // namespace mg
