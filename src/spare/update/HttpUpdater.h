#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/PackageUpdater.h"
#include "core/Timer.h"
#include "spare/update/Download.h"

namespace mg {

class Store;

struct UpdateSettings {
    std::string folder;  ///< Where the package is unpacked.
    std::string server = "http://127.0.0.1";
    std::string packagePath = "/game/testgame/package.zip";
    std::string versionPath = "/game/testgame/version/";
    int connectSeconds = 3;
    /// The SHA-256 of each package version that the game itself vouches for, by version.
    std::map<std::string, std::string> shippedDigests;
};

/// Updates over HTTP, a little at each step: it fetches the server's version and, if that is not the installed one,
/// the package's SHA-256 and the package. Only a package that matches is unpacked, and only then is the version
/// stored, so a failed update is tried again.
///
/// Whoever stands between the game and a plain-HTTP server can change a digest beside the package as well as the
/// package, so from such a server the digest must be one that the game ships, and a version without one is refused.
/// Only an HTTPS server may vouch for its own package, by a file beside it (its address followed by ".sha256").
class HttpUpdater final : public PackageUpdater {
public:
    static constexpr const char* kVersionKey = "PackageVersion";

    HttpUpdater(Engine& engine, Store& store, UpdateSettings settings)
        : store_(store), settings_(std::move(settings)), pollTimer_(engine) {}

    void update(Reports reports) override;

private:
    enum class Stage { Version, Digest, Package };

    void fetch(Stage stage, const std::string& path);
    void poll();
    void onVersion(const std::string& body);
    void onDigest(const std::string& body);
    void onPackage(const std::string& body);
    void finish(std::optional<Failure> failure);

    Store& store_;
    UpdateSettings settings_;
    Reports reports_;
    Stage stage_ = Stage::Version;
    std::optional<Download> download_;
    std::string version_;
    std::string digest_;
    int reportedPercent_ = 0;
    timer pollTimer_;
};

}  // namespace mg
