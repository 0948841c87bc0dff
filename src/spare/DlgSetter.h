#pragma once

#include "screens/Screen.h"

namespace mg {

/// A settings window that the menu's drawer has replaced. Its two switches control nothing.
class DlgSetter final : public Screen {
public:
    /// The name to register it under, which its close button hides.
    static constexpr const char* kName = "CSetrer";

    explicit DlgSetter(ScreenContext& context);

    /// Clears both switches, and makes each spring back when it is tapped.
    void InitChek() const;

private:
    /// The close button.
    void FunButtleClear() const;
};

}  // namespace mg
