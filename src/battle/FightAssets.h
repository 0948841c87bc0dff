#pragma once

#include <memory>
#include <string>

namespace mg {

class ArmatureNode;
class AssetFolder;
class Engine;
class TileMap;
struct BattleServices;
struct RaidConfig;

/// A node of one of the fight's skeletal models, whose pictures are ready to be drawn.
std::shared_ptr<ArmatureNode> makeFigure(Engine& engine, const std::string& model);

/// Decodes for good the one picture that all monsters are cut from. It takes too long for anywhere but a loading
/// screen.
void keepMonsterSheet(Engine& engine);

/// The typefaces of the banners that end a fight, won and lost.
inline constexpr const char* kWinBannerFont = "CUI/game/Font/wr_55.fnt";
inline constexpr const char* kLossBannerFont = "CUI/game/Font/wy_60.fnt";

/// The scene picture of a raid, and the small one that its briefing and its monster preview show.
std::string scenePicture(const RaidConfig& raid);
std::string smallScenePicture(const RaidConfig& raid);
/// The tile map of a raid's scene. One that is missing, damaged or without its floor layer is an AssetError.
TileMap readSceneTiles(const AssetFolder& assets, const RaidConfig& raid);

/// Reads, but does not decode, every file that a fight of this raid needs with the player's present loadout. The
/// first that is missing or damaged is an AssetError, so that the fight can be refused before it starts.
void checkFight(const BattleServices& services, const RaidConfig& raid);

/// Reads and decodes all that a fight of this raid can come to show or play, with the player's present loadout, so
/// that no first use costs a frame.
void preloadFight(const BattleServices& services, const RaidConfig& raid);

}  // namespace mg
