#pragma once

#include <functional>
#include <string>

#include "data/config/Ids.h"

namespace mg {

class Button;
class Node;
struct UiContext;

/// The menu's buttons that talk to social networks: share and +1, which pay once a day, the leaderboard, like, and
/// the two sign-ins of the settings drawer.
class SocialButtons final {
public:
    /// `onAnswer` runs after every answer to a share or a +1.
    SocialButtons(UiContext& game, const Node& layout, std::function<void()> onAnswer);

    /// Asks who is signed in, and shows that on the two sign-in buttons.
    void setin();
    /// These sign in, and show the outcome on the button if there is one.
    void setGoogle(Button* button);
    void setFacebook(Button* button);

private:
    /// An action that pays while its flag among the day's offer flags is set.
    struct PaidAction {
        const char* buttonName;
        SdkKind kind;
        int flag;
        Currency currency;
        int amount;
    };

    Button& wire(const char* name, std::function<void()> onClick);
    void wirePaid(const PaidAction& action, const std::string& caption, const std::string& message,
                  const std::string& link);
    void pay(const PaidAction& action);
    bool isOpen(const PaidAction& action) const;
    void signIn(SdkKind network, Button* button);

    UiContext& game_;
    const Node& layout_;
    std::function<void()> onAnswer_;
    Button& google_;
    Button& facebook_;
};

}  // namespace mg
