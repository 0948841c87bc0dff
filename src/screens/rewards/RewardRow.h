#pragma once

#include <functional>
#include <string>

#include "data/config/Ids.h"
#include "engine/scene/Node.h"

namespace mg {

class ImageView;
class Label;
class jumpAcrio;
struct UiContext;

/// A row of a mission, an achievement or an offer, in the style "rewardRow" of "CUI/game/RewardList.json": what to do,
/// what it pays, and either its progress, a claim button, a tick or a padlock. Each row has its own flight of icons, so
/// that several claims can be under way at once.
class RewardRow final {
public:
    using Callback = std::function<void()>;

    /// The names in which the windows' layouts differ.
    struct Names {
        const char* rewardIcon = "Image";
        const char* claimButton = "Button_01";
        const char* claimCaption = "Label";
    };

    /// The icons fly on `flightLayer`.
    RewardRow(UiContext& game, Node& node, const Names& names, Node& flightLayer, Callback onClaim);

    Node& node() const { return *node_; }
    Label& title() const;
    /// Sets the picture at the row's left to one of the kit's symbols.
    void setSymbol(const std::string& name) const;
    /// Without a currency the row shows no reward.
    void setReward(Currency currency, int amount, const std::string& prefix = {});

    void showProgress(int percent) const;
    void showClaimButton() const;
    void showTick() const;
    /// A padlock, for a goal that is not open yet.
    void showLock() const;

    /// Grants the reward on show, ticks the row and, while it is on screen, flies the icons; otherwise `onLanded` runs
    /// at once. The caller records the claim in the same step, so that both are stored together.
    void payOut(const Callback& onLanded, Callback onEmitEnd = {}) const;
    /// Ends the flight, if one runs. Its `onLanded` runs only with `landNow`.
    void stopFlight(bool landNow) const;

private:
    void showState(const char* plate, const char* progressBox) const;

    UiContext& game_;
    NodePtr node_;
    ImageView& rewardIcon_;
    Node& claimButton_;
    jumpAcrio& flight_;
    Currency currency_ = Currency::None;
    int amount_ = 0;
};

}  // namespace mg
