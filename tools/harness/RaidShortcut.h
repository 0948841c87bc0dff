#pragma once

namespace mg {

class Harness;

/// Starts a raid with the profile's loadout and the props that the raid lends, skipping the map, the briefing and
/// the loadout. The id is a checkpoint's, a bonus raid's or the endless raid's. Returns once the HUD is in place.
/// The map has not been tapped, so it books a win to the checkpoint that was tapped last. Throws, before anything
/// changes, when the raid lends no gun and the profile has none equipped.
void enterRaid(Harness& harness, int raidId);

}  // namespace mg
