#pragma once

namespace mg {

class GameWorld;
class TotalData;

/// Teaches the world the armature kind "Goods" and the entity kind "Monster", which no fight asks for.
void addSpareKinds(GameWorld& world, const TotalData& data);

}  // namespace mg
