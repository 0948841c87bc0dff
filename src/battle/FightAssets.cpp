/*
 * Gathers the names of what a fight can use into sets, then goes over them either to read the
 * files or to load them ahead of play. checkFight and preloadFight build their list through the
 * same fightAssets, so a change to the gathering reaches both; sounds are handled by loading
 * alone. The scene's tile map and pictures stay outside the list: checkFight reads them itself,
 * while preloadFight leaves them to its caller.
 */
#include "battle/FightAssets.h"

#include <array>
#include <set>

#include "battle/BattleServices.h"
#include "battle/HitMap.h"
#include "battle/effects/BloodBar.h"
#include "battle/effects/Feedback.h"
#include "battle/effects/RisingPictures.h"
#include "battle/enemies/Projectile.h"
#include "core/Armature.h"
#include "core/GameWorld.h"
#include "data/TotalData.h"
#include "engine/Engine.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/armature/ArmatureNode.h"
#include "engine/base/Error.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Fonts.h"
#include "engine/tilemap/TileMap.h"
#include "profile/UserManager.h"

namespace mg {
namespace {

// The library loads by file path but prepares pictures by the bare model name, so both forms are
// needed. Preloading and makeFigure share these two steps.
void loadFigure(Engine& engine, const std::string& model) {
    engine.armatures().load(modelFile(model));
    engine.armatures().preparePictures(model);
}

// The common stem of the scene's files, without an ending: a mapName of "park" gives
// "CUI/sence/park", which the callers complete to "park.jpg", "park_small.jpg" or "park.tmx".
std::string sceneFile(const RaidConfig& raid) {
    return "CUI/sence/" + raid.mapName;
}

/// The names of a fight's assets, each once.
class AssetList final {
public:
    explicit AssetList(const BattleServices& services) : services_(services) {}

    void addRaid(const RaidConfig& raid) {
        for (const RaidWarning& warning : raid.warm) sounds_.insert(warning.sound);
        for (const Wave& wave : raid.times) {
            for (const int id : wave.group) addMonster(services_.data.monsterConfigs.at(id));
        }
    }

    void addGun(int gunId) {
        // Gun 0 stands for an empty slot, or for a raid that lends none.
        if (gunId == 0) return;
        const GunConfig& gun = services_.data.data_gunConfigs.at(gunId);
        figures_.insert(gun.model);
        sounds_.insert(gun.fightSound);
        addFlashes(kGunFlashes);
    }

    void addAlly(int mercenaryId) {
        if (mercenaryId == 0) return;
        sounds_.insert(services_.data.data_partnerConfigs.at(mercenaryId).fightSound);
        addFlashes(kAllyFlashes);
    }

    /// Reads every file, which finds a missing or damaged one, and decodes no picture.
    void read() const {
        Engine& engine = services_.engine;
        for (const std::string& model : figures_) engine.armatures().load(modelFile(model));
        for (const std::string& name : flashes_) services_.world.frameSheets.read(name);
        for (const std::string& name : effects_) services_.world.frameSheets.read(name);
        for (const std::string& path : pictures_) engine.textures().get(path);
        for (const char* font : kFonts) engine.fonts().style(font);
    }

    void load() const {
        Engine& engine = services_.engine;
        for (const std::string& model : figures_) loadFigure(engine, model);
        for (const std::string& name : flashes_) services_.world.frameSheets.preload(name);
        for (const std::string& name : effects_) loadDistantEffect(name);
        for (const std::string& path : pictures_) engine.prepare(*engine.textures().get(path));
        for (const char* font : kFonts) engine.fonts().style(font);
        for (const std::string& file : sounds_) {
            // A record may name no sound, and the empty names are dropped here once instead of at
            // each insert.
            if (!file.empty()) services_.world.audio.preloadEffect(soundPath(file));
        }
    }

private:
    static constexpr std::array kFonts{kCashFont, kDropFont, kWinBannerFont, kLossBannerFont};

    /// It plays where a shot lands, which may be far away.
    void loadDistantEffect(const std::string& name) const {
        FrameSheets& sheets = services_.world.frameSheets;
        // The flag goes on before the preload below, so that it is already in place when the
        // pictures are decoded. A sheet without "playeffect" frames is preloaded unmarked.
        if (const auto frames = sheets.frames(name, "playeffect")) {
            for (const SpriteFrame& frame : *frames) frame.texture->shrinks = true;
        }
        sheets.preload(name);
    }

    // Two assets depend on the kind of monster: the missile model is added for a ranged attacker,
    // the attack sound for a bonus target.
    void addMonster(const MonsterConfig& monster) {
        figures_.insert(monster.model);
        if (monster.attackType == AttackType::Ranged) figures_.insert(Projectile::kMissileModel);
        effects_.insert({monster.headshotEffect1, monster.headshotEffect2});
        sounds_.insert(
            {hitSoundFile(monster.headshotSound1), hitSoundFile(monster.headshotSound2), monster.deathSound});
        if (monster.monsterType == MonsterType::BonusTarget) sounds_.insert(monster.attackSound);
        for (const DropEntry& drop : monster.dropItemId) {
            pictures_.insert(dropPicture(services_.strings, services_.data.data_itemConfigs.at(drop.itemId)));
        }
    }

    void addFlashes(const MuzzleFlashes& flashes) {
        // Both ends count: a first of 3 and a last of 5 give the names for 3, 4 and 5.
        for (int number = flashes.first; number <= flashes.last; ++number) flashes_.insert(muzzleFlashName(number));
    }

    // Borrowed, so a list must not outlive the services it was made with.
    const BattleServices& services_;
    std::set<std::string> figures_;
    std::set<std::string> flashes_;
    // The starting names in this set and the next two belong to every fight, whatever the raid and
    // the loadout add.
    std::set<std::string> effects_{effect::kBlast, effect::kShellHit, effect::kShellMiss, effect::kFloorMiss,
                                   effect::kWallMiss};
    std::set<std::string> pictures_{BloodBar::kPicture, kCashPicture, headshotPicture(services_.strings)};
    std::set<std::string> sounds_{kBlastSound, kEmptyMagazineSound};
};

/// All that a fight of the raid can use with the player's present loadout.
AssetList fightAssets(const BattleServices& services, const RaidConfig& raid) {
    AssetList assets(services);
    assets.addRaid(raid);
    assets.addGun(raid.freeGun);
    // The player's own guns are added even when the raid lends one. A slot may hold 0 or repeat
    // the lent gun, which addGun and the sets absorb.
    for (const int gunId : services.user.getScendGunLock()) assets.addGun(gunId);
    assets.addAlly(services.user.getMercenaryIndex());
    return assets;
}

}  // namespace

std::shared_ptr<ArmatureNode> makeFigure(Engine& engine, const std::string& model) {
    loadFigure(engine, model);
    return std::make_shared<ArmatureNode>(engine, model);
}

void keepMonsterSheet(Engine& engine) {
    const TexturePtr sheet = engine.textures().get("CUI/Armature/monsters.png");
    // Both flags must be set before the sheet is prepared, since that is when it is decoded.
    sheet->kept = true;
    sheet->shrinks = true;
    engine.prepare(*sheet);
}

std::string scenePicture(const RaidConfig& raid) {
    return sceneFile(raid) + ".jpg";
}

std::string smallScenePicture(const RaidConfig& raid) {
    return sceneFile(raid) + "_small.jpg";
}

TileMap readSceneTiles(const AssetFolder& assets, const RaidConfig& raid) {
    const std::string path = sceneFile(raid) + ".tmx";
    TileMap tiles(assets, path);
    // Without it every shot that misses would strike the open air.
    if (!tiles.hasLayer(HitMap::kLayer)) throw AssetError(path, "map", std::string("has no layer ") + HitMap::kLayer);
    return tiles;
}

void checkFight(const BattleServices& services, const RaidConfig& raid) {
    // The map itself is dropped: the call is made for the AssetError it may throw, and
    // GameFireSence reads the map again on entering.
    readSceneTiles(services.engine.assets(), raid);
    services.engine.textures().get(scenePicture(raid));
    // The monster preview shows it on the way in, and could not be left without it.
    services.engine.textures().get(smallScenePicture(raid));
    fightAssets(services, raid).read();
}

void preloadFight(const BattleServices& services, const RaidConfig& raid) {
    fightAssets(services, raid).load();
}

}  // namespace mg
