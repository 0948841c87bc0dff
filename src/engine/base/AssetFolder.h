#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace mg {

/// The folder that assets are read from. Every asset is named by its path from here.
class AssetFolder final {
public:
    explicit AssetFolder(std::string root) : root_(std::move(root)) {}

    std::string fullPath(const std::string& path) const { return root_ + "/" + path; }
    bool exists(const std::string& path) const;

    /// The file's bytes, or only the first `limit` of them. A missing file is an AssetError.
    std::string read(const std::string& path, std::size_t limit = std::string::npos) const;

    /// Told of every read, so that tools can see what is loaded and when.
    std::function<void(const std::string& path)> onRead;

private:
    std::string root_;
};

}  // namespace mg
