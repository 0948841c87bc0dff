#pragma once

#include <map>
#include <memory>
#include <string>

namespace mg {

class Engine;
class Widget;
class LayoutFile;

/// Makes widget trees from layout files (docs/formats.md). Each file is read once.
class LayoutLibrary final {
public:
    explicit LayoutLibrary(Engine& engine);
    ~LayoutLibrary();

    /// A new tree of the file's root. An unnamed root takes the file's path as its name, so that a failed
    /// look-up names the file. Whatever is wrong in the file is an AssetError with the widget's path.
    std::shared_ptr<Widget> load(const std::string& path);

    /// A new tree of one of the styles that the file defines or includes.
    std::shared_ptr<Widget> loadStyle(const std::string& path, const std::string& style);

private:
    const LayoutFile& file(const std::string& path);

    Engine& engine_;
    std::map<std::string, std::unique_ptr<LayoutFile>> files_;
};

}  // namespace mg
