#include "battle/effects/FightSounds.h"

#include "battle/effects/Feedback.h"
#include "core/AudioManager.h"
#include "data/TotalData.h"

namespace mg {
namespace {

// A held trigger is heard as each shot's crack, a new one cutting the last one's tail; a second gun and the ally's
// may sound beside it. A crowd that falls at once is heard as two cries and two hits at a time.
const VoiceGroup kReports{.name = "reports", .most = 3, .copies = 1, .ducksMusic = true};
const VoiceGroup kBlasts{.name = "blasts", .most = 1, .copies = 1, .ducksMusic = true};
const VoiceGroup kCries{.name = "cries", .most = 2, .copies = 1};
const VoiceGroup kHits{.name = "hits", .most = 2, .copies = 1};

void group(AudioManager& audio, const std::string& file, const VoiceGroup& voices) {
    if (!file.empty()) audio.groupEffect(soundPath(file), voices);
}

}  // namespace

void groupFightSounds(const TotalData& data, AudioManager& audio) {
    for (const GunConfig& gun : data.data_gunConfigs) group(audio, gun.fightSound, kReports);
    for (const PartnerConfig& ally : data.data_partnerConfigs) group(audio, ally.fightSound, kReports);
    group(audio, kBlastSound, kBlasts);
    for (const MonsterConfig& monster : data.monsterConfigs) {
        group(audio, monster.deathSound, kCries);
        group(audio, hitSoundFile(monster.headshotSound1), kHits);
        group(audio, hitSoundFile(monster.headshotSound2), kHits);
    }
}

}  // namespace mg
