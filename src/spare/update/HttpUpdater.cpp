/*
 * Drives an update as a chain of downloads, polled by a timer so that the game keeps running. A
 * version that differs from the stored one leads to a digest, either fetched or shipped with the
 * game, and then to the package, which is checked, unpacked and recorded. `stage_` tells `poll`
 * which step a finished body belongs to. Each way out passes through `finish`, which clears the
 * state before it reports.
 */
#include "spare/update/HttpUpdater.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <utility>

#include "engine/platform/Store.h"
#include "spare/update/Package.h"

namespace mg {
namespace {

constexpr std::size_t kMostTextBytes = 4096;
constexpr std::size_t kMostPackageBytes = std::size_t{256} << 20;

/// A digest file may go on to name the file that it is for.
std::string firstWord(const std::string& text) {
    std::string word;
    std::istringstream(text) >> word;
    return word;
}

}  // namespace

void HttpUpdater::update(Reports reports) {
    // While an update runs, a second request is dropped along with its reports.
    if (!pollTimer_.isIdle()) return;
    reports_ = std::move(reports);
    reportedPercent_ = 0;
    fetch(Stage::Version, settings_.versionPath);
    pollTimer_.start(0, [this](double) { poll(); });
}

void HttpUpdater::fetch(Stage stage, const std::string& path) {
    stage_ = stage;
    download_.emplace(settings_.server + path, settings_.connectSeconds,
                      stage == Stage::Package ? kMostPackageBytes : kMostTextBytes);
}

void HttpUpdater::poll() {
    const Download::State state = download_->poll();
    if (state == Download::State::Failed) return finish(Failure::Network);
    // Only a rise is reported, so 0 is not, and a finished package gives 100 before it is checked.
    if (stage_ == Stage::Package && download_->percent() > reportedPercent_) {
        reportedPercent_ = download_->percent();
        if (reports_.onProgress) reports_.onProgress(reportedPercent_);
    }
    if (state == Download::State::Running) return;

    // The body is moved out first, because the next `fetch` destroys the download that held it.
    const std::string body = download_->takeBody();
    switch (stage_) {
        case Stage::Version: return onVersion(body);
        case Stage::Digest: return onDigest(body);
        case Stage::Package: return onPackage(body);
    }
}

void HttpUpdater::onVersion(const std::string& body) {
    // Drops trailing blanks and line ends: "1.2\r\n" becomes "1.2". In a blank body nothing is
    // found, and npos + 1 wraps to 0, which leaves an empty version.
    version_ = body.substr(0, body.find_last_not_of(" \r\n") + 1);
    if (version_.empty() || store_.read(kVersionKey) == Store::Value(version_)) return finish(Failure::NoNewVersion);
    if (settings_.server.starts_with("https://")) return fetch(Stage::Digest, settings_.packagePath + ".sha256");
    const auto shipped = settings_.shippedDigests.find(version_);
    if (shipped == settings_.shippedDigests.end()) return finish(Failure::Refused);
    onDigest(shipped->second);
}

void HttpUpdater::onDigest(const std::string& body) {
    digest_ = firstWord(body);
    // `package::sha256` writes lowercase digits, so the expected ones must be lowercase to compare
    // equal.
    std::ranges::transform(digest_, digest_.begin(), [](unsigned char digit) { return std::tolower(digit); });
    fetch(Stage::Package, settings_.packagePath);
}

void HttpUpdater::onPackage(const std::string& body) {
    if (package::sha256(body) != digest_) return finish(Failure::Refused);
    switch (package::unpack(body, settings_.folder)) {
        case package::Unpacking::Refused: return finish(Failure::Refused);
        case package::Unpacking::CannotWrite: return finish(Failure::Storage);
        case package::Unpacking::Done: store_.write(kVersionKey, version_); return finish(std::nullopt);
    }
}

void HttpUpdater::finish(std::optional<Failure> failure) {
    pollTimer_.stop();
    download_.reset();
    const Reports reports = std::exchange(reports_, {});  // A report may start the next update.
    if (failure && reports.onError) reports.onError(*failure);
    if (!failure && reports.onSuccess) reports.onSuccess();
}

}  // namespace mg
