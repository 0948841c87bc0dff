#pragma once

#include <functional>
#include <vector>

namespace mg {

class CheckButton;

/// Makes a layout's check boxes a row of tabs, counted from 1. The active tab is the one *unselected* box.
class CheckBox final {
public:
    using TabHandler = std::function<void(int tab)>;

    explicit CheckBox(std::vector<CheckButton*> boxes = {}) : tableObj(std::move(boxes)) {}
    CheckBox(const CheckBox&) = delete;
    CheckBox& operator=(const CheckBox&) = delete;

    void AddObj(CheckButton& box) { tableObj.push_back(&box); }
    int GetLongs() const { return static_cast<int>(tableObj.size()); }

    /// Makes the first tab active.
    void Initer() { setMode(1); }
    /// Makes a tab active, then calls the handler with it.
    void setMode(int tab, const TabHandler& handler = {});
    /// Makes a tap on any box act as `setMode`. A group of fewer than two is left alone, and answers false.
    bool RadioButtons(const TabHandler& handler = {});

private:
    std::vector<CheckButton*> tableObj;
};

}  // namespace mg
