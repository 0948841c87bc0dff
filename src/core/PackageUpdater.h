// Dormant: the game builds and loads this, but nothing drives it (docs/architecture.md lists what is).
#pragma once

#include <functional>

namespace mg {

/// Brings the asset package up to date from a server. The game knows only this interface, so that it carries no
/// network code.
class PackageUpdater {
public:
    enum class Failure {
        NoNewVersion,
        Network,
        Refused,  ///< The package is not the one that was published, or it reaches outside its folder.
        Storage,
    };

    /// All come on the game's thread. An update ends with exactly one `onError` or `onSuccess`.
    struct Reports {
        std::function<void(Failure)> onError;
        std::function<void(int percent)> onProgress;
        std::function<void()> onSuccess;
    };

    virtual ~PackageUpdater() = default;

    /// Starts an update, unless one is under way.
    virtual void update(Reports reports) = 0;
};

}  // namespace mg
