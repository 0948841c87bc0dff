/*
 * Checks with fontconfig that the fallback typeface of each language can draw every character of
 * its texts. For each row of Text_Language the test loads the texts, lists the installed weights
 * of the family and collects what each weight lacks.
 */
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <memory>

#include "data/text/Language.h"
#include "data/text/LanguageFile.h"
#include "engine/base/AssetFolder.h"
#include "harness/SourceTree.h"

namespace mg {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using FontSet = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;
using ObjectSet = std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)>;

/// The face that draws whatever a language's other faces lack.
std::string fallbackFamily(LanguageId language) {
    // Every language other than the two named here shares the JP family.
    if (language == CHINESE_) return "Noto Sans CJK SC";
    return language == FANTI ? "Noto Sans CJK TC" : "Noto Sans CJK JP";
}

/// The installed weights of a family, each with the characters that it has.
FontSet weightsOf(const std::string& family) {
    // The name is parsed as a fontconfig pattern, where a hyphen or a colon would have a meaning
    // of its own.
    const Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str())), FcPatternDestroy);
    const ObjectSet properties(FcObjectSetBuild(FC_CHARSET, FC_WEIGHT, nullptr), FcObjectSetDestroy);
    return {FcFontList(nullptr, pattern.get(), properties.get()), FcFontSetDestroy};
}

std::string missingCharacters(const FcCharSet* face, std::string_view text) {
    std::string missing;
    while (!text.empty()) {
        FcChar32 character = 0;
        const int length =
            FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data()), &character, static_cast<int>(text.size()));
        // Malformed UTF-8 reports the whole rest as missing, so the test fails instead of looping
        // forever.
        if (length <= 0) return missing.append(text);
        if (character != '\n' && !FcCharSetHasChar(face, character)) missing += text.substr(0, length);
        text.remove_prefix(length);
    }
    return missing;
}

TEST(Typefaces, HaveEveryCharacterOfEveryLanguage) {
    const AssetFolder assets(sourceAssets());
    for (const CountryLanguage& row : Text_Language) {
        SCOPED_TRACE(row.code);
        const auto texts = LanguageFile(assets, row.code).everyText();
        const FontSet weights = weightsOf(fallbackFamily(row.language));
        // Without this an absent family would pass, as the loop would have no weight to check.
        ASSERT_GT(weights->nfont, 0) << fallbackFamily(row.language) << " is not installed";
        for (int weight = 0; weight < weights->nfont; ++weight) {
            // Stays owned by the pattern, so it is not destroyed here.
            FcCharSet* face = nullptr;
            ASSERT_EQ(FcPatternGetCharSet(weights->fonts[weight], FC_CHARSET, 0, &face), FcResultMatch);
            for (const auto& [place, text] : texts) EXPECT_EQ(missingCharacters(face, text), "") << place;
        }
    }
}

}  // namespace
}  // namespace mg
