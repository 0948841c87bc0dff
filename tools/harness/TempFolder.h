#pragma once

#include <string>

namespace mg {

/// A fresh folder that is deleted, with all that it holds, when the object ends.
class TempFolder final {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }

    /// Writes a file inside the folder, making the folders on its way.
    void write(const std::string& relative, const std::string& content) const;

private:
    std::string path_;
};

}  // namespace mg
