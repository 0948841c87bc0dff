#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/text/LabelEntry.h"
#include "data/text/Language.h"

namespace mg {

class AssetFolder;
class LanguageFile;

/// Every text that the player reads, and the language that it is read in. A language's file is
/// parsed at its first look-up and then kept, so a run pays only for the languages that it shows and
/// the references handed out last as long as this object.
///
/// There is no fallback language: a missing or malformed file, id or key is an AssetError
/// naming the file and the place.
class Strings final {
public:
    /// The id of the text that is empty in every language.
    static constexpr int kEmptyText = 3256;

    /// Starts in English and reads nothing yet. `assets` must outlive this object.
    explicit Strings(const AssetFolder& assets);
    ~Strings();

    /// Switches to the language of a country in `Text_Language`. Any other country gets English.
    void setCountry(std::string_view country);
    /// The current row of `Text_Language`.
    const CountryLanguage& current() const { return *current_; }
    std::string_view country() const { return current_->country; }
    LanguageId language() const { return current_->language; }
    /// Where the language's fonts and pictures lie, such as "CUI/game/Font/English".
    std::string folder() const;

    /// A numbered text.
    const std::string& text(int id) const;
    /// A numbered text in a given language, whatever the current one is.
    const std::string& text(int id, LanguageId language) const;
    /// A numbered list: the steps of a tutorial page or the stages of a mission.
    const std::vector<std::string>& list(int id) const;
    /// The entry of a label key.
    const LabelEntry& label(std::string_view key) const;
    /// A plain caption that has neither a number nor a label key.
    const std::string& named(std::string_view key) const;

private:
    const LanguageFile& file(LanguageId language) const;

    const AssetFolder& assets_;
    const CountryLanguage* current_ = &Text_Language.front();
    mutable std::array<std::unique_ptr<const LanguageFile>, Text_Language.size()> files_;
};

}  // namespace mg
