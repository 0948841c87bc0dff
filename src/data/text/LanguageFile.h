#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/text/LabelEntry.h"

namespace mg {

class AssetFolder;

/// The texts of one language, as its file "text/<code>.json" gives them. A malformed file, and a look-up
/// of something that it lacks, is an AssetError.
class LanguageFile final {
public:
    template <typename Key, typename Value>
    using Entries = std::map<Key, Value, std::less<>>;

    LanguageFile(const AssetFolder& assets, std::string_view code);

    const std::string& text(int id) const;
    const std::vector<std::string>& list(int id) const;
    const LabelEntry& label(std::string_view key) const;
    const std::string& caption(std::string_view key) const;

    /// Every text of the file under a name for its place, such as "text 102, item 3", so that languages can
    /// be checked against each other.
    Entries<std::string, std::string> everyText() const;

private:
    std::string path_;
    Entries<int, std::string> texts_;
    Entries<int, std::vector<std::string>> lists_;
    Entries<std::string, LabelEntry> labels_;
    Entries<std::string, std::string> captions_;
};

}  // namespace mg
