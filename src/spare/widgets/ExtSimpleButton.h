#pragma once

#include "spare/widgets/MenuButton.h"

namespace mg {

/// A silent button whose three looks are frames of a UI sheet. A key that the sheet lacks shows nothing.
class ExtSimpleButton final : public MenuButton {
public:
    ExtSimpleButton(Engine& engine, const std::string& sheet, int normalKey, int selectedKey, int disabledKey);

private:
    void tap() override;
};

}  // namespace mg
