#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Bridge.h"

namespace mg {

/// Stands in for a phone's services on the desktop, and answers at once. Purchases and social actions succeed with
/// nothing charged or sent, sign-ins last for the run, and there is never anything to restore.
class DesktopBridge final : public Bridge {
public:
    explicit DesktopBridge(std::string country) : country_(std::move(country)) {}

    void pay(const std::string& kind, const std::string& action, const std::string& first, const std::string& second,
             const std::string& third, Reply reply) override;

private:
    std::string country_;
    bool googleSignedIn_ = false;
    bool facebookSignedIn_ = false;
};

/// The country whose language suits a system locale such as "pt_BR.UTF-8" or "zh-Hant"; "US" when the game lacks it.
std::string countryOfLocale(std::string_view locale);

}  // namespace mg
