/*
 * Reads and writes the profile through a checked store, looking up the rule of each known key in
 * ProfileKeys. init() comes first in a run: it fills in unset keys if need be, then announces the
 * music and sound switches, so the two callbacks must be set before it to hear them.
 */
#include "profile/UserManager.h"

#include <limits>

#include "data/TotalData.h"
#include "engine/platform/Calendar.h"

namespace mg {

namespace {

// Optional entries are left out, so a list starts at its shortest valid length.
List<int> initialList(const ListRule& rule) {
    List<int> list;
    for (std::size_t index = 0; index < rule.shortest(); ++index) {
        list.push_back(static_cast<int>(rule.entries[index].initial));
    }
    return list;
}

}  // namespace

UserManager::UserManager(Store& store, const TotalData& data, const Calendar& calendar, Log& log)
    : store_(store, log), data_(data), calendar_(calendar), keys_(data) {}

void UserManager::init() {
    if (!getOpenGameFirst()) writeDefaults();
    if (onMusicSwitched) onMusicSwitched(getBgSongState());
    if (onSoundSwitched) onSoundSwitched(getSoundState());
}

void UserManager::writeDefaults() {
    // Only what is unset is written, so that a profile that has lost its "GameFirst" loses nothing else.
    if (store_.has("level")) store_.report("GameFirst");
    // Both stamps must be set before the loop below, which would otherwise give them their rule's
    // 0. Today's stamp means that no reset is due yet.
    if (!store_.has("luck_refre")) setrefTimer(today());
    if (!store_.has("EndlessTimer")) setEndlesstimer(today());
    for (const auto& [key, rule] : keys_.numbers) {
        // "dayend" waits for the first daily reset.
        if (key == "dayend" || store_.has(key)) continue;
        // A player with fights behind them has no lesson to begin with.
        store_.setNumber(key, key == "GuideId" && getPassControl() > 0 ? tutorialDone() : rule.initial);
    }
    for (const auto& [key, rule] : keys_.lists) {
        if (!store_.has(key)) store_.setList(key, initialList(rule));
    }
    for (const auto& [key, initial] : keys_.flags) {
        if (!store_.has(key)) store_.setFlag(key, initial);
    }
    setOpenGameFirst(true);
    // "GameFirst" must never last without the rest, or the rest would never be written.
    store_.commit();
}

int UserManager::today() const {
    return calendar_.dayOfYear();
}

int UserManager::getMercenaryIndex() const {
    const int id = number("MercenaryIndex");
    // The id 0 has to be ruled out first, because lists count from 1. An id within range may still
    // name a mercenary who is not hired, and is then taken for none.
    if (id == 0 || getMercenaryData().at(id) > 0) return id;
    store_.report("MercenaryIndex");
    return 0;
}

int UserManager::getGuideId() const {
    // An unreadable step gets its own fallback here, since the rule's first value would send an
    // experienced player back to the start of the tutorial.
    const std::optional<std::int64_t> step = store_.readableNumber("GuideId", keys_.numbers.at("GuideId"));
    if (step) return static_cast<int>(*step);
    return getPassControl() > 0 ? tutorialDone() : 1;
}

int UserManager::tutorialDone() const {
    return data_.data_newHandStepConfigs.size() + 1;
}

int UserManager::getGuideIdIndex() const {
    const NewHandConfig* page = data_.data_newHandConfigs.find(getGuideId());
    if (!page) return number("GuideIdIndex");
    // The limit depends on the step: a page with 3 areas allows 0 to 2. A step without a page
    // keeps the plain rule.
    return static_cast<int>(store_.number("GuideIdIndex", {.max = page->area.size() - 1}));
}

std::optional<SavedTileGame> UserManager::getLastGameData() const {
    const int level = number("TileLevel");
    // Level 0 is the value at the first start and marks that no game is saved, so a game stored
    // with level 0 would not be found again.
    if (level == 0) return std::nullopt;
    return SavedTileGame{getCharts("TileMap"), level, number("TileScore")};
}

void UserManager::setLastGameData(const SavedTileGame& saved) {
    setCharts(saved.map, "TileMap");
    store_.setNumber("TileLevel", saved.levels);
    store_.setNumber("TileScore", saved.score);
}

void UserManager::setBgSongState(bool on) {
    // Stored before it is announced, so a listener that asks the getter sees the new state.
    store_.setFlag("BgSong", on);
    if (onMusicSwitched) onMusicSwitched(on);
}

void UserManager::setSoundState(bool on) {
    store_.setFlag("Sound", on);
    if (onSoundSwitched) onSoundSwitched(on);
}

List<int> UserManager::getCharts(const std::string& key) const {
    if (const auto known = keys_.lists.find(key); known != keys_.lists.end()) return store_.list(key, known->second);
    constexpr NumberRule kAnyInt{0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    // An unknown key gets as many rules as it has stored entries, so its length always fits and
    // each entry may be any int.
    return store_.list(key, {std::vector(static_cast<std::size_t>(store_.pieces(key).size()), kAnyInt)});
}

bool UserManager::flag(const std::string& key) const {
    return store_.flag(key, keys_.flags.at(key));
}

std::int64_t UserManager::wideNumber(const std::string& key) const {
    // A key that ProfileKeys does not list makes at() throw, so a new number needs a rule there
    // first.
    return store_.number(key, keys_.numbers.at(key));
}

}  // namespace mg
