#pragma once

#include "screens/Screen.h"

namespace mg {

class ArmatureNode;
struct LostConfig;

/// The weapon offer, "CWQPrompt": a gun and a few items at a discount. It is shown with the offer's row, an `int`.
class DlgWQPrompt final : public Screen {
public:
    explicit DlgWQPrompt(ScreenContext& context);

    /// Shows nothing when the row's gun is owned.
    void show() override;
    void onhide(Callback done) override;

    /// Grants a gun.
    void GetGun(int gunId) const;

private:
    /// Adds the gun's display to its panel.
    ArmatureNode& initGunPanle() const;
    void inittext() const;
    /// Fills the window from the current offer.
    void setFont() const;
    void showBonus() const;
    void addSparkle() const;

    void buy();
    /// Grants an offer paid in real money, which after a late reply need not be the current one, and closes the window.
    void Get(const LostConfig& bought);
    /// Closes the window when it still shows the offer that has been bought.
    void closeOn(const LostConfig& bought);
    void close();

    ArmatureNode& weapon_;
    Node& sparkle_;  ///< Holds the particle while the window shows.
    const LostConfig* offer_ = nullptr;
};

}  // namespace mg
