#pragma once

#include "engine/scene/Node.h"

namespace mg {

struct EverydayConfig;
struct UiContext;

/// The card of one day of the login reward.
class AwardDay final {
public:
    /// Adds the card to `parent`, centred on `position`.
    AwardDay(const UiContext& game, const EverydayConfig& day, Node& parent, Vec2 position);

    /// Marks the card as the one to claim, or takes that mark off.
    void setDue(bool due) const;
    /// Greys a card whose reward has been taken.
    void darkAward() const;
    /// The pulse of a claim.
    void AwardAction() const;

    const NodePtr view;
    const int AwarType;  ///< The reward's item id.
    const int AwarVar;   ///< Its amount.

private:
    void setScale(double scale) const { view->get("Panel").setScale(scale); }
};

}  // namespace mg
