/*
 * Learns a picture's pixel size and density from the first bytes of its file and keeps one shared
 * Texture for each path. A miss hands the header to describe, which picks the PNG or JPEG reader
 * by the leading signature. A failure throws before the entry is stored, so the next call for that
 * path tries again.
 */
#include "engine/draw/TextureCache.h"

#include <cmath>
#include <string_view>

#include "engine/base/AssetFolder.h"
#include "engine/base/Error.h"

namespace mg {
namespace {

constexpr std::size_t kHeaderBytes = 8192;

/// The first bytes of a picture file.
struct Header {
    const std::string& path;
    std::string bytes;

    std::size_t bigEndian(std::size_t offset, std::size_t length) const {
        if (offset + length > bytes.size()) throw AssetError(path, "header", "is cut short");
        std::size_t value = 0;
        for (const char byte : std::string_view(bytes).substr(offset, length)) {
            // A plain char may be signed, and 0xFF would then widen to a value with the high bits
            // set.
            value = value << 8 | static_cast<unsigned char>(byte);
        }
        return value;
    }

    Size size(std::size_t widthOffset, std::size_t heightOffset, std::size_t length) const {
        return {static_cast<double>(bigEndian(widthOffset, length)),
                static_cast<double>(bigEndian(heightOffset, length))};
    }
};

double pngDensity(const Header& header) {
    constexpr double kPixelsPerMetreAt72Dpi = 72 / 0.0254;
    // A chunk is a length, a type, the data and a checksum, 12 bytes besides the data. A unit of 1
    // means pixels per metre: 5669 of them give 1.9999, which rounds to a density of 2.
    for (std::size_t chunk = 8; chunk + 17 <= header.bytes.size(); chunk += 12 + header.bigEndian(chunk, 4)) {
        if (header.bytes.compare(chunk + 4, 4, "pHYs") != 0 || header.bigEndian(chunk + 16, 1) != 1) continue;
        const double density = static_cast<double>(header.bigEndian(chunk + 8, 4)) / kPixelsPerMetreAt72Dpi;
        return std::max(0.01, std::round(density * 100) / 100);
    }
    return 1;
}

Size jpegSize(const Header& header) {
    // The length after a marker counts its own two bytes but not the marker's. The loop needs no
    // end of its own, since bigEndian throws once it runs past the bytes read.
    for (std::size_t segment = 2;; segment += 2 + header.bigEndian(segment + 2, 2)) {
        const std::size_t marker = header.bigEndian(segment, 2);
        const bool startsFrame = marker >= 0xFFC0 && marker <= 0xFFC2;
        if (startsFrame) return header.size(segment + 7, segment + 5, 2);
    }
}

TexturePtr describe(const Header& header) {
    if (header.bytes.starts_with("\x89PNG")) {
        return std::make_shared<Texture>(header.path, header.size(16, 20, 4), pngDensity(header));
    }
    if (header.bytes.starts_with("\xFF\xD8")) return std::make_shared<Texture>(header.path, jpegSize(header), 1);
    throw AssetError(header.path, "header", "is neither PNG nor JPEG");
}

}  // namespace

TexturePtr TextureCache::get(const std::string& path) {
    if (const auto found = textures_.find(path); found != textures_.end()) return found->second;
    return textures_.emplace(path, describe({path, assets_.read(path, kHeaderBytes)})).first->second;
}

void TextureCache::removeUnused() {
    // A count of 1 is the map's own pointer.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace mg
