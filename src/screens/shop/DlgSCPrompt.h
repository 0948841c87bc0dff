#pragma once

#include "screens/Screen.h"

namespace mg {

/// The first top-up offer, "CSCPrompt": a gun and nine items for real money. The shop puts it over itself.
class DlgSCPrompt final : public Screen {
public:
    explicit DlgSCPrompt(ScreenContext& context);

    void show() override;

    /// Grants the pack.
    void get() const;

private:
    void createWeapon() const;
    void inittext() const;

    void Buy();
    void FunButtleClear();
};

}  // namespace mg
