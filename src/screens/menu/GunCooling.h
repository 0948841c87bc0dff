#pragma once

namespace mg {

struct UiContext;

/// From now to the end of the run, in fights too, every owned gun loses some heat every twenty seconds.
void startGunCooling(const UiContext& game);

}  // namespace mg
