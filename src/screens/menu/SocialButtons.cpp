/*
 * Ties the menu's social buttons to SDK calls and books the rewards of the paid ones. wire finds a
 * button, sets its visibility and its click, and wirePaid adds the offer on top. A successful
 * reply to an open offer passes through pay, which credits the ledger, clears the offer's flag and
 * hides the button. The sign-in buttons take their picture from a reply's status, whether it comes
 * from setin or from a click.
 */
#include "screens/menu/SocialButtons.h"

#include <utility>

#include "data/TotalData.h"
#include "data/text/Strings.h"
#include "profile/Compute.h"
#include "profile/GameCom.h"
#include "profile/UserManager.h"
#include "ui/GUIbutton.h"
#include "ui/GameEngineQel.h"
#include "ui/UiContext.h"

namespace mg {
namespace {

constexpr int kShareMessage = 1710;

// Any status but success, failures included, shows the login picture. A successful Google reply
// gives "CUI/game/Button/logoutg.png".
void showSignIn(Button& button, SdkKind network, const std::string& state) {
    const std::string picture = std::string("CUI/game/Button/") +
                                (state == bridge_status::kSuccess ? "logout" : "login") +
                                (network == SdkKind::GoogleLogin ? "g.png" : "f.png");
    button.loadTextures(picture, picture);
}

}  // namespace

// wire already runs in the initialiser list, so game_ and layout_ must stay declared before
// google_ and facebook_. The click handlers take the address of google_ or facebook_ only at a
// click, when the references are bound.
SocialButtons::SocialButtons(UiContext& game, const Node& layout, std::function<void()> onAnswer)
    : game_(game),
      layout_(layout),
      onAnswer_(std::move(onAnswer)),
      google_(wire("Drawer/Google", [this] { setGoogle(&google_); })),
      facebook_(wire("Drawer/Facebook", [this] { setFacebook(&facebook_); })) {
    wirePaid({"Share", SdkKind::GoogleShare, offer_flag::kShareReward, Currency::Dollars, 3000}, "",
             game.strings.text(kShareMessage), game.data.links.share);
    wirePaid({"PlusOne", SdkKind::GooglePlusOne, offer_flag::kPlusOneReward, Currency::Gold, 15},
             "+1 Us on Google Play and get 15 Gold Bars for free", "", game.data.links.storePage);
    wire("Leaderboard", [this] { game_.compute.SDK(SdkKind::ShowLeaderboard); });
    wire("Like",
         [this] { game_.compute.SDK(game_.data.data_overseasConfigs.at(1).sdkid, {}, "", "Like Us on Facebook", ""); });
}

void SocialButtons::setin() {
    // Without the bridge there is nobody to ask, and the buttons keep the pictures they have.
    if (!game_.compute.reachesBridge()) return;
    // One query answers for both networks, so both buttons are redrawn in the same reply.
    game_.sdk.pay("GoogleInterface", "checklogin", "", "", "",
                  [this](const std::string& googleState, const std::string& facebookState) {
                      showSignIn(google_, SdkKind::GoogleLogin, googleState);
                      showSignIn(facebook_, SdkKind::FacebookLogin, facebookState);
                  });
}

void SocialButtons::setGoogle(Button* button) {
    signIn(SdkKind::GoogleLogin, button);
}

void SocialButtons::setFacebook(Button* button) {
    signIn(SdkKind::FacebookLogin, button);
}

void SocialButtons::signIn(SdkKind network, Button* button) {
    game_.compute.SDK(network, [network, button](const std::string& status, const std::string&) {
        // With no button the sign-in still goes out, and its outcome is dropped.
        if (button != nullptr) showSignIn(*button, network, status);
    });
}

Button& SocialButtons::wire(const char* name, std::function<void()> onClick) {
    auto& button = layout_.get<Button>(name);
    button.setVisible(game_.data.flags.bEnglish);
    ComponentUtil::createGUIbutton(game_, button, std::move(onClick));
    return button;
}

void SocialButtons::wirePaid(const PaidAction& action, const std::string& caption, const std::string& message,
                             const std::string& link) {
    // The reply comes after the constructor's temporary action is gone, so the action is captured
    // by value. The offer is checked again here: two clicks before the first reply still pay only
    // once.
    const auto onReply = [this, action](const std::string& status, const std::string&) {
        if (status == bridge_status::kSuccess && isOpen(action)) pay(action);
        onAnswer_();
    };
    Button& button =
        wire(action.buttonName, [=, this] { game_.compute.SDK(action.kind, onReply, caption, message, link); });
    GAMEENGINEQEL::SetString_Vexel(button.get<Label>("Reward"), action.amount);
    // wire has just set the visibility from bEnglish, so a spent offer must be hidden after it.
    if (!isOpen(action)) button.setVisible(false);
}

void SocialButtons::pay(const PaidAction& action) {
    game_.ledger.GetGold(action.currency, action.amount);
    // This is a local list, so the cleared flag counts only once setbutton has stored it.
    List<int> flags = game_.user.getbutton();
    flags.at(action.flag) = 0;
    game_.user.setbutton(flags);
    layout_.get(action.buttonName).setVisible(false);
}

bool SocialButtons::isOpen(const PaidAction& action) const {
    return game_.user.getbutton().at(action.flag) == 1;
}

}  // namespace mg
