/*
 * Reads one language's JSON file into four maps, for numbered texts, numbered lists, labels and
 * captions, and afterwards only answers look-ups from them. The constructor does all the reading,
 * and a malformed entry throws out of it, so no half-read object remains. The look-ups return
 * references into the maps, which no method changes after construction, so they last as long as
 * the object.
 */
#include "data/text/LanguageFile.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/base/Json.h"

namespace mg {
namespace {

/// Hands each key and value of a section to `read`, and blames that entry for whatever it throws.
template <typename Read>
void readSection(const Json& file, const std::string& path, const std::string& section, Read read) {
    if (!file.contains(section) || !file[section].is_object()) {
        throw AssetError(path, section, "the section is missing or is not an object");
    }
    for (const auto& entry : file[section].items()) {
        readingAt(path, section + "/" + entry.key(), [&] { read(entry.key(), entry.value()); });
    }
}

// Takes the whole key or throws: an empty key and a number too big for an int set `ec`, and in
// "12a" the parse stops at the "a", short of `end`. A minus sign is accepted.
int parseId(const std::string& key) {
    int id = 0;
    const char* const end = key.data() + key.size();
    const auto parsed = std::from_chars(key.data(), end, id);
    if (parsed.ec != std::errc() || parsed.ptr != end) throw Error("the id is not a whole number");
    return id;
}

// The maps compare with `std::less<>`, so a string_view key is searched without building a string.
template <typename Entries, typename Key>
const auto& lookUp(const Entries& entries, Key key, const std::string& path, std::string_view kind) {
    const auto found = entries.find(key);
    if (found == entries.end()) throw AssetError(path, fmt::format("there is no {} {}", kind, key));
    return found->second;
}

}  // namespace

LanguageFile::LanguageFile(const AssetFolder& assets, std::string_view code)
    : path_(fmt::format("text/{}.json", code)) {
    const Json file = readJson(assets, path_);
    readSection(file, path_, "texts", [this](const std::string& key, const Json& value) {
        // The kind of the value decides the map, so an id given as an array is found by list() and
        // not by text().
        if (value.is_array()) {
            value.get_to(lists_[parseId(key)]);
        } else {
            value.get_to(texts_[parseId(key)]);
        }
    });
    readSection(file, path_, "labels", [this](const std::string& key, const Json& value) {
        labels_[key] = {.font = value.value("font", ""),
                        .text = value.at("text").get<std::string>(),
                        .suffix = value.value("suffix", "")};
    });
    readSection(file, path_, "captions",
                [this](const std::string& key, const Json& value) { value.get_to(captions_[key]); });
}

const std::string& LanguageFile::text(int id) const {
    return lookUp(texts_, id, path_, "text");
}

const std::vector<std::string>& LanguageFile::list(int id) const {
    return lookUp(lists_, id, path_, "list");
}

const LabelEntry& LanguageFile::label(std::string_view key) const {
    return lookUp(labels_, key, path_, "label");
}

const std::string& LanguageFile::caption(std::string_view key) const {
    return lookUp(captions_, key, path_, "caption");
}

LanguageFile::Entries<std::string, std::string> LanguageFile::everyText() const {
    Entries<std::string, std::string> all;
    for (const auto& [id, text] : texts_) all[fmt::format("text {}", id)] = text;
    for (const auto& [id, list] : lists_) {
        // Counts from 1, so a list 7 of two items gives "text 7, item 1" and "text 7, item 2", and
        // an empty list gives nothing.
        int position = 0;
        for (const std::string& item : list) all[fmt::format("text {}, item {}", id, ++position)] = item;
    }
    for (const auto& [key, label] : labels_) all["label " + key] = label.text + label.suffix;
    for (const auto& [key, caption] : captions_) all["caption " + key] = caption;
    return all;
}

}  // namespace mg
