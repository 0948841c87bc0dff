#pragma once

namespace mg {

class AudioManager;
class TotalData;

/// Puts the sounds of a fight into the groups by which the mixer keeps a crowd clear: the reports of every gun and
/// ally, and the grenade's blast, which make the music step back; the death cries; and the hits. A held trigger
/// lets the newest few reports ring, and a crowd that falls at once is heard as a few cries rather than a roar.
void groupFightSounds(const TotalData& data, AudioManager& audio);

}  // namespace mg
