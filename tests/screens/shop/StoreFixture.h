#pragma once

#include <string>

#include "data/TotalData.h"
#include "engine/particles/ParticleEmitter.h"
#include "profile/UserManager.h"
#include "support/GameTest.h"
#include "ui/GameUIManager.h"

namespace mg {

/// What the tests of the shop, the offers and the lottery share.
class StoreFixture : public GameTest {
protected:
    using GameTest::GameTest;

    UserManager& user() const { return context().user; }
    const TotalData& tables() const { return context().data; }

    /// Goes from the menu to the shop, and waits for it to be on screen.
    void enterShop() {
        tap("Menu", "Shop");
        until([this] { return shows("CShop") && !shows("CSceneLoading"); });
    }

    void leaveFor(const std::string& window, const std::string& from, const std::string& button) {
        tap(from, button);
        until(window);
        wait(1);
    }

    /// Scrolls a tab's list with the slider until the row is in view, and taps its button.
    void buyRow(int tab, int row) {
        tap("CShop", "Tab" + std::to_string(tab));
        const Rect slider = node("CShop", "Slider").worldBox();
        drag(slider.center(), {slider.center().x, row <= 4 ? 600.0 : 0.0});
        tap("CShop", rowPath(tab, row) + "/Buy");
    }

    static std::string rowPath(int tab, int row) { return "Page" + std::to_string(tab) + "/Row" + std::to_string(row); }

    /// The particle emitters in a window, whether it shows or not.
    int emittersIn(const std::string& window) const {
        return emittersUnder(*context().windows.find_window(window)->view);
    }

private:
    static int emittersUnder(const Node& node) {
        int count = dynamic_cast<const ParticleEmitter*>(&node) != nullptr ? 1 : 0;
        for (const NodePtr& child : node.children()) count += emittersUnder(*child);
        return count;
    }
};

/// The same with a bridge that answers only when it is told to.
class ScriptedStoreFixture : public StoreFixture {
protected:
    ScriptedStoreFixture() : StoreFixture({.bridge = BridgeKind::Scripted}) {}

    /// Answers what the menu has asked at its show, which queues behind a purchase.
    void refuseTheRest() {
        while (openRequests() > 0) reply("0");
    }
};

}  // namespace mg
