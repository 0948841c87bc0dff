/*
 * Unpacks a zip archive in two passes, so that a bad entry is found before the folder's files are
 * touched. `readAll` opens the archive, resolves each entry's place and reads its bytes into
 * memory; only when all have passed does `unpack` hand them to `write`. A fault in the archive
 * gives Refused, a file system error CannotWrite. `sha256` stands apart and lets a caller check
 * the archive first.
 */
#include "spare/update/Package.h"

#include <fmt/core.h>
#include <openssl/sha.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/base/Owned.h"

namespace mg::package {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMostUnpackedBytes = std::size_t{512} << 20;

struct File {
    fs::path path;
    std::string bytes;
};

Owned<zip_t, zip_discard> open(std::string_view archive) {
    // The 0 leaves the buffer with the caller, so the archive's bytes must outlive the zip handle.
    zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, nullptr);
    Owned<zip_t, zip_discard> zip(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr));
    // A successful open takes the source over; after a failed one it is still ours to free.
    if (!zip) zip_source_free(source);
    return zip;
}

/// Reading to the very end has the library check the entry's checksum.
std::optional<std::string> readEntry(zip_t* zip, zip_uint64_t index, std::size_t mostBytes) {
    const Owned<zip_file_t, zip_fclose> entry(zip_fopen_index(zip, index, 0));
    if (!entry) return std::nullopt;
    std::string bytes;
    std::array<char, 16384> block;
    while (const zip_int64_t size = zip_fread(entry.get(), block.data(), block.size())) {
        // Checked at each block, so an entry cannot outgrow the limit in memory, whatever size it
        // declares.
        if (size < 0 || bytes.size() + size > mostBytes) return std::nullopt;
        bytes.append(block.data(), size);
    }
    return bytes;
}

/// Resolving the path exposes "..", absolute names and links alike. A link that is left then leads nowhere yet.
std::optional<fs::path> placeInside(const fs::path& root, const char* name) {
    const fs::path path = fs::weakly_canonical(root / fs::path(name).lexically_normal());
    // Compares whole path components: with the root /a/b, the path /a/bc is outside although its
    // text begins alike. The root must be canonical, as `unpack` makes it.
    if (std::ranges::mismatch(root, path).in1 != root.end() || fs::is_symlink(path)) return std::nullopt;
    return path;
}

std::optional<std::vector<File>> readAll(std::string_view archive, const fs::path& root) {
    const auto zip = open(archive);
    if (!zip) return std::nullopt;
    std::vector<File> files;
    std::size_t room = kMostUnpackedBytes;
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
        const char* name = zip_get_name(zip.get(), index, 0);
        if (name == nullptr) return std::nullopt;
        std::optional<fs::path> path = placeInside(root, name);
        std::optional<std::string> bytes = readEntry(zip.get(), index, room);
        if (!path || !bytes) return std::nullopt;
        // The limit holds for the archive as a whole: each entry leaves less room for the next.
        room -= bytes->size();
        // A name ending in "/" is a folder. It is checked but not kept, since `write` makes the
        // folders that files need.
        if (!std::string_view(name).ends_with('/')) files.push_back({std::move(*path), std::move(*bytes)});
    }
    return files;
}

bool write(const File& file) {
    fs::create_directories(file.path.parent_path());
    std::ofstream stream(file.path, std::ios::binary);
    stream << file.bytes;
    // Closing flushes the last bytes, so a full disk shows in the state tested next.
    stream.close();
    return stream.good();
}

}  // namespace

std::string sha256(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    std::string digits;
    for (const unsigned char byte : digest) digits += fmt::format("{:02x}", byte);
    return digits;
}

Unpacking unpack(std::string_view archive, const fs::path& folder) {
    try {
        fs::create_directories(folder);
        const std::optional<std::vector<File>> files = readAll(archive, fs::canonical(folder));
        if (!files) return Unpacking::Refused;
        // Stops at the first file that fails; those already written stay.
        return std::ranges::all_of(*files, write) ? Unpacking::Done : Unpacking::CannotWrite;
    } catch (const fs::filesystem_error&) {
        return Unpacking::CannotWrite;
    }
}

}  // namespace mg::package
