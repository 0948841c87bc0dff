#pragma once

#include <optional>
#include <string>
#include <utility>

#include "data/text/Strings.h"

namespace mg {

/// The source of an older widget's text: a label key, and the language in which the widget last read it.
class LanguageWatch final {
public:
    explicit LanguageWatch(const Strings& strings) : strings_(strings), languageID(strings.language()) {}

    /// Answers true once after each change of language, provided that there is a key to read.
    bool hasChanged() { return !key.empty() && std::exchange(languageID, strings_.language()) != strings_.language(); }
    /// Makes the next look count as a change.
    void forget() { languageID.reset(); }

    const std::string& text() const { return strings_.label(key).text; }
    /// Empty for an entry that names none.
    std::string font() const {
        const std::string& file = strings_.label(key).font;
        return file.empty() ? file : strings_.folder() + file;
    }

    std::string key;

private:
    const Strings& strings_;
    std::optional<LanguageId> languageID;
};

}  // namespace mg
