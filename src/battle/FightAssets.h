#pragma once

#include <memory>
#include <string>

namespace mg {

class ArmatureNode;
class Engine;
struct BattleServices;
struct RaidConfig;

/// A node of one of the fight's skeletal models, whose pictures are ready to be drawn.
std::shared_ptr<ArmatureNode> makeFigure(Engine& engine, const std::string& model);

/// Decodes for good the one picture that all monsters are cut from. It takes too long for anywhere but a loading
/// screen.
void keepMonsterSheet(Engine& engine);

/// Reads and decodes all that a fight of this raid can come to show or play, with the player's present loadout, so
/// that no first use costs a frame.
void preloadFight(const BattleServices& services, const RaidConfig& raid);

}  // namespace mg
