/*
 * Answers requests from fixed replies, two sign-in flags and the country given at construction,
 * and maps a system locale to a country code. A reply is called before pay returns.
 */
#include "host/DesktopBridge.h"

#include <array>
#include <utility>

namespace mg {

namespace {

constexpr char kNothingToRestore[] = "0_0_0_0_0_0_0_0_0_0";

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kCountryByLanguage{{
    {"zh", "CN"},
    {"ja", "JP"},
    {"es", "ES"},
    {"it", "IT"},
    {"fr", "FR"},
    {"pt", "PT"},
    {"de", "DE"},
}};

bool isTraditionalChinese(std::string_view locale) {
    const auto names = [locale](std::string_view part) { return locale.find(part) != std::string_view::npos; };
    // A named script outranks the region, so zh_Hans_HK does not count as traditional.
    return !names("Hans") && (names("Hant") || names("TW") || names("HK") || names("MO"));
}

}  // namespace

void DesktopBridge::pay(const std::string& kind, const std::string& action, const std::string& /*first*/,
                        const std::string& /*second*/, const std::string& /*third*/, Reply reply) {
    // The flag is set even when there is no reply to call. Any kind but the one named here sets
    // the second flag.
    if (action == "login") (kind == "GoogleInterface" ? googleSignedIn_ : facebookSignedIn_) = true;
    if (!reply) return;

    if (action == "getcountryiso") return reply("1", country_);
    if (action == "query") return reply("1", kNothingToRestore);
    if (action == "checklogin") return reply(googleSignedIn_ ? "1" : "0", facebookSignedIn_ ? "1" : "0");
    if (action == "exit" || action == "exitok" || action == "music") return reply("3", "");
    reply("1", "");
}

std::string countryOfLocale(std::string_view locale) {
    // For pt_BR.UTF-8 this is pt, which gives PT: the region counts only for Chinese. Without a
    // separator the whole string is the language.
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    if (language == "zh" && isTraditionalChinese(locale)) return "TW";
    for (const auto& [known, country] : kCountryByLanguage) {
        if (language == known) return std::string(country);
    }
    return "US";
}

}  // namespace mg
