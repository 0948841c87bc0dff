#pragma once

#include <string>

namespace mg {

/// Switches that are fixed for a build.
struct BuildFlags {
    bool bEnglish = true;   ///< The international edition: social features, and purchases by store product id.
    bool boolWrap = false;  ///< Purchases and social actions succeed at once, as they do without a bridge.
    bool boff = true;       ///< The exit and music questions are not put to the bridge.
    bool bguoshen = false;  ///< The list of free offers leaves out its first offer.
};

/// The web addresses that social actions pass along.
struct Links {
    std::string facebookPage = "https://example.org/marrowgate/facebook";
    std::string twitterAccount = "https://example.org/marrowgate/twitter";
    std::string googlePage = "https://example.org/marrowgate/google";
    std::string storePage = "https://example.org/marrowgate/store";
    std::string share = "https://example.org/marrowgate";
};

}  // namespace mg
