/*
 * Keeps layout files under their paths, reading one with its includes when it is first asked for,
 * and builds a new widget tree from them at each load.
 */
#include "engine/layout/LayoutLibrary.h"

#include "engine/Engine.h"
#include "engine/layout/LayoutFile.h"
#include "engine/layout/WidgetBuilder.h"
#include "engine/widgets/Widget.h"

namespace mg {

LayoutLibrary::LayoutLibrary(Engine& engine) : engine_(engine) {}

// Stands here because the map's unique_ptr needs the complete LayoutFile, which the header only
// declares.
LayoutLibrary::~LayoutLibrary() = default;

std::shared_ptr<Widget> LayoutLibrary::load(const std::string& path) {
    auto root = buildWidget(engine_, file(path).root(), path);
    if (root->name().empty()) root->setName(path);
    return root;
}

std::shared_ptr<Widget> LayoutLibrary::loadStyle(const std::string& path, const std::string& style) {
    return buildWidget(engine_, file(path).expand({{"style", style}}, style), path);
}

const LayoutFile& LayoutLibrary::file(const std::string& path) {
    if (const auto found = files_.find(path); found != files_.end()) {
        if (!found->second) throw AssetError(path, "include", "leads back to this file");
        return *found->second;
    }
    // An insertion into a std::map leaves references valid, so `slot` survives the nested calls.
    auto& slot = files_[path];  // Stays empty while the includes load.
    try {
        slot = std::make_unique<LayoutFile>(
            path, readJson(engine_.assets(), path), [this](const std::string& other) -> auto& { return file(other); });
    } catch (...) {
        // An empty slot left behind would make the next try look like a circle of includes.
        files_.erase(path);
        throw;
    }
    return *slot;
}

}  // namespace mg
