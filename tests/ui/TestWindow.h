#pragma once

#include "core/GameWorld.h"
#include "engine/widgets/Button.h"
#include "support/GameTest.h"
#include "ui/Dialage.h"
#include "ui/GUIbutton.h"
#include "ui/GameUIManager.h"

namespace mg {

/// A window of one button that covers the screen. It closes with the usual wait and claims the back key.
class TestWindow final : public Screen {
public:
    explicit TestWindow(ScreenContext& context) : Screen(context, "CUI/game/dialog.json") {
        layout().removeAllChildren();
        auto& cover = layout().add<Button>();
        cover.setName("Cover");
        cover.setSize(kScreen);
        cover.setPosition(kScreen.center());
        button("Cover", [this] { ++taps; });
    }

    void show() override {
        Screen::show();
        game.world.game_KeypadMainLayer.addKeypadMainLayer(*view, [this] { ++backs; });
    }
    void onhide(Callback done) override { closeAfter(kClosingSeconds, std::move(done)); }

    int taps = 0;
    int backs = 0;
};

/// A game in which only test windows show.
class WindowFixture : public GameTest {
protected:
    WindowFixture() : GameTest({.bridge = BridgeKind::Scripted}) {
        launchToMenu({{"Gold", 30}});
        registry().hide_show_window();
        wait(1);
    }

    GameUIManager& registry() const { return context().windows; }

    TestWindow& open(const std::string& name) {
        registry().registerWindow(name, [this] { return std::make_unique<TestWindow>(context()); });
        registry().show_window(name);
        return *registry().find_window<TestWindow>(name);
    }
};

}  // namespace mg
