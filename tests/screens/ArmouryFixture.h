#pragma once

#include "engine/armature/ArmatureNode.h"
#include "support/GameTest.h"

namespace mg {

/// A test of one of the armoury's windows.
class ArmouryFixture : public GameTest {
protected:
    explicit ArmouryFixture(std::string window) : window_(std::move(window)) {}

    /// A stored list of the fifteen guns that starts with these entries.
    static std::string perGun(std::vector<int> entries) {
        entries.resize(15);
        std::string list;
        for (const int entry : entries) list += (list.empty() ? "" : ",") + std::to_string(entry);
        return list;
    }

    /// Taps a widget, and waits for the slides that it may start.
    void press(const std::string& path) {
        tap(window_, path);
        wait(0.6);
    }

    /// Taps a widget, and confirms the prompt that it opens.
    void buy(const std::string& path) {
        press(path);
        confirmPrompt();
        wait(1);
    }

    template <typename T = Node>
    T& part(const std::string& path) const {
        return dynamic_cast<T&>(node(window_, path));
    }
    bool sees(const std::string& path) const { return part(path).isShown(); }
    const std::string& label(const std::string& path) const { return text(window_, path); }
    int frameOf(const std::string& path) const { return part<ArmatureNode>(path + "/Weapon").currentFrame(); }

private:
    std::string window_;
};

}  // namespace mg
