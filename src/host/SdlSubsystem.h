#pragma once

#include <SDL.h>

namespace mg {

/// Keeps a part of SDL running for as long as the object lasts.
class SdlSubsystem final {
public:
    explicit SdlSubsystem(Uint32 flags) : flags_(SDL_InitSubSystem(flags) == 0 ? flags : 0) {}
    ~SdlSubsystem() { SDL_QuitSubSystem(flags_); }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    /// When it is not, SDL_GetError tells why.
    bool isRunning() const { return flags_ != 0; }

private:
    Uint32 flags_;
};

}  // namespace mg
