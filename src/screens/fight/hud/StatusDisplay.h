#pragma once

#include <string>

namespace mg {

class Label;
class LoadingBar;
class Node;
struct ScreenContext;

/// The HUD's read-outs along the top: health, armour, the battle props taken along, and the raid's goal.
class StatusDisplay final {
public:
    StatusDisplay(ScreenContext& game, Node& panel);

    /// Shows the read-outs that belong to this raid and this player.
    void open();
    void refresh(double health, double armor, int seconds, const std::string& goalText);

private:
    bool isEndless() const;
    /// Shows the icons of the battle props.
    void initProIcon();

    ScreenContext& game_;
    Node& panel_;
    LoadingBar& healthBar_;
    LoadingBar& armorBar_;
    Label& killsLabel_;
    Label& clockLabel_;
    Label& dollarsLabel_;
    double L2Up = 1;  ///< The armour's points when whole.
};

}  // namespace mg
