#pragma once

namespace mg {

class Battle;
class BattleTarget;
class Hero;
class Mercenary;

/// Resolves one pellet or shell of the player's gun: it strays from the crosshair by the gun's spread, and strikes
/// the nearest target there or else the scenery.
void hero_attack_taget(Battle& battle, const Hero& gun);

/// The target of the ally's next shot: the nearest, dead or alive. Null for none.
BattleTarget* allyQuarry(const Battle& battle);

/// Resolves one shot of the ally, who always shoots at its quarry and hits by chance.
void Mercenary_attack_taget(Battle& battle, const Mercenary& ally);

}  // namespace mg
