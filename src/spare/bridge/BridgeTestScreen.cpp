/*
 * Lays a test panel over a scene and ties its buttons to a fixed table of requests. A finished
 * touch passes the button's number to `callback`, which looks up the row and sends it over the
 * shared line.
 */
#include "spare/bridge/BridgeTestScreen.h"

#include <array>

#include "engine/Engine.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/scene/ColorLayer.h"
#include "engine/widgets/Widget.h"
#include "profile/sdk_test.h"

namespace mg {
namespace {

struct Request {
    const char* kind;
    const char* action = "";
    const char* text = "";
};

// The order is the numbering of the buttons: `Button_1` sends the first row and `Button_8` the
// last, so a row added here needs a button of that name in the layout.
constexpr std::array<Request, 8> kRequests{{
    {"Ogury"},
    {"myFacebook", "facebooklogin"},
    {"myFacebook", "facebooklogout"},
    {"myFacebook", "facebookfi"},
    {"myFacebook"},
    {"leaderbords", "getrank"},
    {"leaderbords", "show"},
    {"leaderbords", "submit", "100"},
}};

}  // namespace

void BridgeTestScreen::star(Node& scene) {
    Node& view = scene.add<ColorLayer>(kBlack.withAlpha(100));
    view.addChild(scene.engine().layouts().load("scripts/SDK_test.json"));
    for (int number = 1; number <= std::ssize(kRequests); ++number) {
        view.get<Widget>("Button_" + std::to_string(number)).onTouch([this, number](TouchPhase phase, const Touch&) {
            if (phase == TouchPhase::Ended) callback(number);
        });
    }
}

void BridgeTestScreen::callback(int number, const Bridge::Reply& onReply) {
    // On this path `onReply` is not called either.
    if (!line_.hasBridge() || line_.isPaying()) return;
    if (number >= 1 && number <= std::ssize(kRequests)) {
        const Request& request = kRequests[number - 1];
        line_.pay(request.kind, request.action, request.text, "", "", onReply);
    } else if (onReply) {
        onReply(bridge_status::kSuccess, "");
    }
}

}  // namespace mg
