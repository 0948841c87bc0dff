/*
 * Answers text look-ups by passing them to the file of the current language. `current_` points
 * into the table `Text_Language`, and `files_` keeps the parsed files, which file() fills in on
 * first use from within const look-ups.
 */
#include "data/text/Strings.h"

#include <algorithm>

#include "data/text/LanguageFile.h"

namespace mg {

Strings::Strings(const AssetFolder& assets) : assets_(assets) {}

Strings::~Strings() = default;

void Strings::setCountry(std::string_view country) {
    const auto row = std::ranges::find(Text_Language, country, &CountryLanguage::country);
    current_ = row != Text_Language.end() ? &*row : &Text_Language.front();
}

std::string Strings::folder() const {
    return std::string("CUI/game/Font/").append(current_->fontFolder);
}

const std::string& Strings::text(int id) const {
    return text(id, language());
}

const std::string& Strings::text(int id, LanguageId language) const {
    return file(language).text(id);
}

const std::vector<std::string>& Strings::list(int id) const {
    return file(language()).list(id);
}

const LabelEntry& Strings::label(std::string_view key) const {
    return file(language()).label(key);
}

const std::string& Strings::named(std::string_view key) const {
    return file(language()).caption(key);
}

const LanguageFile& Strings::file(LanguageId language) const {
    // The slots count from CHINESE_, and `at` throws for a language outside the array.
    auto& file = files_.at(language - CHINESE_);
    if (!file) {
        const auto row = std::ranges::find(Text_Language, language, &CountryLanguage::language);
        // A constructor that throws leaves the slot empty, so the next look-up tries the file
        // again.
        file = std::make_unique<const LanguageFile>(assets_, row->code);
    }
    return *file;
}

}  // namespace mg
