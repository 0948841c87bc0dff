#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/Json.h"

namespace mg {

/// A layout file with the styles that it can see. It rewrites widget descriptions into plain ones, in which no
/// "style" and no "with" is left.
class LayoutFile final {
public:
    using Includer = std::function<const LayoutFile&(const std::string& path)>;

    LayoutFile(std::string path, const Json& content, const Includer& include);

    /// The plain description of the file's root.
    Json root() const;

    /// The plain form of a description. `place` is where it stands, for errors.
    Json expand(const Json& description, const std::string& place, int depth = 0) const;

private:
    Json styleNamed(const Json& name, const std::string& place, int depth) const;
    void applyOverrides(Json& plain, const Json& overrides, const std::string& place, int depth) const;

    std::string path_;
    std::map<std::string, Json> styles_;
    Json root_;
};

}  // namespace mg
