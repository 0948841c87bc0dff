/*
 * Flattens widget descriptions by putting styles, children and overrides into one plain object.
 * The constructor gathers the raw styles, and expand resolves them on use, calling itself through
 * styleNamed and applyOverrides. An included style is therefore resolved against the styles of the
 * including file, which may redefine a name that it uses.
 */
#include "engine/layout/LayoutFile.h"

#include <vector>

namespace mg {
namespace {

// Children, styles and overrides each add one, so deep nesting without any style counts towards it
// too.
constexpr int kMaxDepth = 64;

/// Lays `over` on `base`: its properties win, and its children follow.
void overlay(Json& base, const Json& over) {
    for (const auto& [key, value] : over.items()) {
        if (key != "children") {
            base[key] = value;
            continue;
        }
        for (const Json& child : value) base[key].push_back(child);
    }
}

bool isNamed(const Json& description, std::string_view name) {
    const auto found = description.find("name");
    return found != description.end() && found->is_string() && found->get_ref<const std::string&>() == name;
}

/// Follows a path as Node::find does.
Json* findDescription(Json& root, std::string_view path) {
    const std::size_t slash = path.find('/');
    // Breadth first, so the match nearest to the root wins; the root itself is not tested. With
    // "a/b" the rest is sought below the first "a" alone, even if another "a" holds a "b".
    std::vector<Json*> queue{&root};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        if (!queue[next]->contains("children")) continue;
        for (Json& child : queue[next]->at("children")) {
            if (isNamed(child, path.substr(0, slash))) {
                return slash == std::string_view::npos ? &child : findDescription(child, path.substr(slash + 1));
            }
            queue.push_back(&child);
        }
    }
    return nullptr;
}

}  // namespace

LayoutFile::LayoutFile(std::string path, const Json& content, const Includer& include) : path_(std::move(path)) {
    readingAt(path_, "include", [&] {
        for (const auto& other : content.value("include", std::vector<std::string>())) {
            for (const auto& [name, style] : include(other).styles_) styles_[name] = style;
        }
    });
    // Comes after the includes, so that the file's own style wins over an included one of the same
    // name.
    readingAt(path_, "styles", [&] {
        for (const auto& [name, style] : content.value("styles", std::map<std::string, Json>())) styles_[name] = style;
    });
    // A file may hold styles alone: without a root this is null, and only root() then throws.
    root_ = content.value("root", Json());
}

Json LayoutFile::root() const {
    return expand(root_, "root");
}

Json LayoutFile::expand(const Json& description, const std::string& place, int depth) const {
    if (!description.is_object()) throw AssetError(path_, place, "is not a widget");
    if (depth > kMaxDepth) throw AssetError(path_, place, "a style contains itself");

    // The order sets who wins: later styles over earlier ones, the description's own properties
    // over the styles. Its children follow those of the styles, and "with" comes last so that it
    // can reach them.
    Json plain = Json::object();
    // A single name iterates as a list of one.
    for (const Json& name : description.value("style", Json::array())) overlay(plain, styleNamed(name, place, depth));
    for (const auto& [key, value] : description.items()) {
        if (key != "style" && key != "with" && key != "children") plain[key] = value;
    }
    for (const Json& child : description.value("children", Json::array())) {
        const std::string name = child.contains("name") && child["name"].is_string() ? child["name"] : "?";
        plain["children"].push_back(expand(child, place + "/" + name, depth + 1));
    }
    if (description.contains("with")) applyOverrides(plain, description["with"], place, depth);
    return plain;
}

Json LayoutFile::styleNamed(const Json& name, const std::string& place, int depth) const {
    const auto style = name.is_string() ? styles_.find(name) : styles_.end();
    if (style == styles_.end()) throw AssetError(path_, place, "there is no style " + name.dump());
    return expand(style->second, place, depth + 1);
}

void LayoutFile::applyOverrides(Json& plain, const Json& overrides, const std::string& place, int depth) const {
    for (const auto& [path, changes] : overrides.items()) {
        Json* target = findDescription(plain, path);
        if (target == nullptr) throw AssetError(path_, place, "\"with\" finds no widget \"" + path + "\"");
        // The changes are expanded too, so they may name styles, and children in them are added to
        // the target's.
        overlay(*target, expand(changes, place + "/" + path, depth + 1));
    }
}

}  // namespace mg
