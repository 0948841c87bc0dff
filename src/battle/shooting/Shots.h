#pragma once

namespace mg {

class Battle;
class Hero;
class Mercenary;

/// Resolves one pellet or shell of the player's gun: it strays from the crosshair by the gun's spread, and strikes
/// the nearest target there or else the scenery.
void hero_attack_taget(Battle& battle, const Hero& gun);

/// Resolves one shot of the ally, who always picks the nearest target, dead or alive, and hits by chance.
void Mercenary_attack_taget(Battle& battle, const Mercenary& ally);

}  // namespace mg
