#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "screens/Screen.h"

namespace mg {

/// The base of the side game's windows. Each shows the balance of diamonds, and the top one has the back key.
class TileScreen : public Screen {
public:
    using Screen::Screen;

    void show() override;
    /// Shows the balance of diamonds.
    void updataDiamonds() const;

protected:
    virtual void onBack() = 0;

    /// Shows the caption "tiles.<key>" on a label, with the number in its gap if it has one.
    void showCaption(std::string_view path, const std::string& key, int number = 0) const;
    void showNumber(std::string_view path, std::int64_t number) const;
    /// Brings the balance of every visible window up to date, and hands the back key to the top one.
    void refreshVisible() const;
    void openShop() const;

private:
    void refresh();
};

}  // namespace mg
