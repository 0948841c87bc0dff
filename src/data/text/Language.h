#pragma once

#include <array>
#include <string_view>

namespace mg {

/// The nine languages that the game is written in.
enum LanguageId {
    CHINESE_ = 1,  ///< Simplified Chinese.
    ENGLISH_,
    FANTI,  ///< Traditional Chinese.
    RIYU,   ///< Japanese.
    Spain_,
    Italy_,
    France_,
    Portugal_,
    German_,
};

/// A country, the language spoken to its players, and where that language's assets lie.
struct CountryLanguage {
    std::string_view country;     ///< The code that the phone reports.
    std::string_view fontFolder;  ///< Its fonts and pictures, under "CUI/game/Font/".
    LanguageId language;
    std::string_view code;  ///< The language tag, which also names its file under "text/".
};

/// The country of each language. English comes first: it serves until a country is chosen.
inline constexpr std::array<CountryLanguage, 9> Text_Language{{
    {"US", "English", ENGLISH_, "en"},
    {"JP", "Japanese", RIYU, "ja"},
    {"CN", "China", CHINESE_, "zh-CN"},
    {"TW", "Character", FANTI, "zh-TW"},
    {"ES", "Spain", Spain_, "es"},
    {"IT", "Italy", Italy_, "it"},
    {"FR", "France", France_, "fr"},
    {"PT", "Portugal", Portugal_, "pt"},
    {"DE", "German", German_, "de"},
}};

}  // namespace mg
