#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/List.h"
#include "profile/CheckedStore.h"
#include "profile/ProfileKeys.h"
#include "profile/StoredStates.h"

namespace mg {

class Calendar;

/// The side game as it was left.
struct SavedTileGame {
    List<int> map;   ///< The board's colour numbers, column by column.
    int levels = 1;  ///< The level.
    int score = 0;
};

/// The player's profile: every balance, counter, unlock and setting that outlives a run. Nothing is cached: a getter
/// reads the store and a setter writes it. What a getter returns is always valid (see ProfileKeys), so it can index a
/// table. A list is a fresh copy, counted from 1, which the caller changes and stores back whole.
class UserManager final {
public:
    UserManager(Store& store, const TotalData& data, const Calendar& calendar, Log& log);

    /// Writes and commits the defaults at the first start, and applies the stored music and sound switches.
    void init();

    /// Today's day stamp: the day of the year. A daily reset is due where a stored stamp differs from it.
    int today() const;

    /// Told of the music and sound switches by init() and by their setters.
    std::function<void(bool on)> onMusicSwitched;
    std::function<void(bool on)> onSoundSwitched;

    // Balances and stock.

    /// Dollars.
    std::int64_t getMoney() const { return wideNumber("Money"); }
    void setMoney(std::int64_t value) { store_.setNumber("Money", value); }
    /// Gold bars.
    std::int64_t getGold() const { return wideNumber("Gold"); }
    void setGold(std::int64_t value) { store_.setNumber("Gold", value); }
    int getGrenade() const { return number("Grenade"); }
    void setGrenade(int value) { store_.setNumber("Grenade", value); }
    /// Medkits.
    int getkit() const { return number("kit"); }
    void setkit(int value) { store_.setNumber("kit", value); }
    /// The count of each battle prop, by slot.
    List<int> getProps() const { return getCharts("Props"); }
    void setProps(const List<int>& list) { setCharts(list, "Props"); }

    // Guns, armour and mercenaries.

    /// Each gun's level; 0 while it is not owned.
    List<int> getLock() const { return getCharts("Lock"); }
    void setLock(const List<int>& list) { setCharts(list, "Lock"); }
    /// Each gun's rounds.
    List<int> getbulletNum() const { return getCharts("bulletNum"); }
    void setbulletNum(const List<int>& list) { setCharts(list, "bulletNum"); }
    /// Each gun's heat, 0 to 100.
    List<int> getCooling() const { return getCharts("Cooling"); }
    void setCooling(const List<int>& list) { setCharts(list, "Cooling"); }
    /// 1 for each gun whose badge has been seen.
    List<int> getGunToview() const { return getCharts("GunToview"); }
    void setGunToview(const List<int>& list) { setCharts(list, "GunToview"); }
    /// The gun id in each loadout slot, or 0. There is a second entry only once the second slot is open.
    List<int> getScendGunLock() const { return getCharts("sendLock"); }
    void setScendGunLock(const List<int>& list) { setCharts(list, "sendLock"); }
    /// The gun in hand, or 0.
    int getUse() const { return number("Use"); }
    void setUse(int value) { store_.setNumber("Use", value); }
    int getArmorlevel() const { return number("Armorlevel"); }
    void setArmorlevel(int value) { store_.setNumber("Armorlevel", value); }
    int getArmorHP() const { return number("ArmorHP"); }
    void setArmorHP(int value) { store_.setNumber("ArmorHP", value); }
    /// Each mercenary's level; 0 while not hired.
    List<int> getMercenaryData() const { return getCharts("MercenaryData"); }
    void setMercenaryData(const List<int>& list) { setCharts(list, "MercenaryData"); }
    /// 1 for each mercenary whose badge has been seen.
    List<int> getPartnerToview() const { return getCharts("PartnerToview"); }
    void setPartnerToview(const List<int>& list) { setCharts(list, "PartnerToview"); }
    /// The hired mercenary who comes along to fights, or 0.
    int getMercenaryIndex() const;
    void setMercenaryIndex(int value) { store_.setNumber("MercenaryIndex", value); }

    // Progress.

    int getlevel() const { return number("level"); }
    void setlevel(int value) { store_.setNumber("level", value); }
    /// The experience gathered within the current level.
    int getExperience() const { return number("Experience"); }
    void setExperience(int value) { store_.setNumber("Experience", value); }
    /// The next checkpoint on each of the three map tracks.
    List<int> getCheckpointData() const { return getCharts("CheckpointData"); }
    void setCheckpointData(const List<int>& list) { setCharts(list, "CheckpointData"); }
    /// The stage map's current page, then the area reached on it.
    List<int> getChapter() const { return getCharts("Chapter"); }
    void setChapter(const List<int>& list) { setCharts(list, "Chapter"); }
    /// Fights won.
    int getPassControl() const { return number("passControl"); }
    void setPassControl(int value) { store_.setNumber("passControl", value); }
    int getkillZombies() const { return number("killZombies"); }
    void setkillZombies(int value) { store_.setNumber("killZombies", value); }
    int getkillboss() const { return number("killboss"); }
    void setkillboss(int value) { store_.setNumber("killboss", value); }
    /// The lifetime totals; see service_record.
    List<int> getServiceRecord() const { return getCharts("achiever"); }
    void setServiceRecord(const List<int>& list) { setCharts(list, "achiever"); }
    /// Each achievement's state; see achievement_state.
    List<int> getachievement() const { return getCharts("achievement"); }
    void setachievement(const List<int>& list) { setCharts(list, "achievement"); }
    /// Each mission's counter.
    List<int> getDayTask() const { return getCharts("DayTask"); }
    void setDayTask(const List<int>& list) { setCharts(list, "DayTask"); }
    /// Each mission's current stage; one past the last when it is finished.
    List<int> getUnlockDayTask() const { return getCharts("UnlockDayTask"); }
    void setUnlockDayTask(const List<int>& list) { setCharts(list, "UnlockDayTask"); }
    /// The tutorial step that is waiting; past the last when the tutorial is over.
    /// The tutorial's step. One that cannot be read is the first, or, once a fight has been won, past the last.
    int getGuideId() const;
    void setGuideId(int value) { store_.setNumber("GuideId", value); }
    /// How many areas of that step have been passed; always fewer than it has.
    int getGuideIdIndex() const;
    void setGuideIdIndex(int value) { store_.setNumber("GuideIdIndex", value); }
    /// Whether the intro has been shown.
    bool getFirstGame() const { return flag("FirstGame"); }
    void setFirstGame(bool value) { store_.setFlag("FirstGame", value); }
    /// Whether the defaults have been written.
    bool getOpenGameFirst() const { return flag("GameFirst"); }
    void setOpenGameFirst(bool value) { store_.setFlag("GameFirst", value); }

    // Daily state.

    /// The free draws left today on a lottery wheel.
    int getLockmout(int wheel) const { return number(ProfileKeys::freeDraws(wheel)); }
    void setluckmout(int wheel, int count) { store_.setNumber(ProfileKeys::freeDraws(wheel), count); }
    /// The day stamp of the last refill of free draws.
    int getrefTimer() const { return number("luck_refre"); }
    void setrefTimer(int value) { store_.setNumber("luck_refre", value); }
    /// The endless runs started today.
    int getEndlessChallenge() const { return number("EndlessChall"); }
    void setEndlessChallenge(int value) { store_.setNumber("EndlessChall", value); }
    /// The day stamp of the last reset of endless runs, social offers and offer flags.
    int getEndlesstimer() const { return number("EndlessTimer"); }
    void setEndlesstimer(int value) { store_.setNumber("EndlessTimer", value); }
    /// The day stamp of the last reset of the login reward and the first top-up offer.
    int getfistTime() const { return number("fisttimedata"); }
    void setfistTime(int value) { store_.setNumber("fisttimedata", value); }
    /// The login rewards taken.
    int getDay() const { return number("day"); }
    void setDay(int value) { store_.setNumber("day", value); }
    /// 1 once today's login reward has been taken.
    int getDayend() const { return number("dayend"); }
    void setDayend(int value) { store_.setNumber("dayend", value); }
    /// The state of the first top-up offer; see topup.
    int getTopup() const { return number("topup"); }
    void setTopup(int value) { store_.setNumber("topup", value); }
    /// kFreeOfferClaimed for each social offer that has been claimed.
    List<int> getFreebag() const { return getCharts("Freebag"); }
    void setFreebag(const List<int>& list) { setCharts(list, "Freebag"); }
    /// The day's offer flags; see offer_flag.
    List<int> getbutton() const { return getCharts("button"); }
    void setbutton(const List<int>& list) { setCharts(list, "button"); }

    // The side game.

    /// How many of its tips have been shown.
    int getIsShowTips() const { return number("TileTips"); }
    void setIsShowTips(int count) { store_.setNumber("TileTips", count); }
    int getHighestScore() const { return number("TileBest"); }
    void setHighestScore(int score) { store_.setNumber("TileBest", score); }
    /// Nothing until a game has been saved.
    std::optional<SavedTileGame> getLastGameData() const;
    void setLastGameData(const SavedTileGame& saved);
    /// The balance of diamonds.
    int GetintOneceDataFKey() const { return number("TileDiamonds"); }
    /// Changes the balance of diamonds.
    void StarIntMoney(int delta) { store_.setNumber("TileDiamonds", GetintOneceDataFKey() + delta); }

    // Settings.

    /// The aiming sensitivity, 0 to 100.
    int getSensitivity() const { return number("Sensitivity"); }
    void setSensitivity(int value) { store_.setNumber("Sensitivity", value); }
    /// Whether music is on.
    bool getBgSongState() const { return flag("BgSong"); }
    void setBgSongState(bool on);
    /// Whether sound effects are on.
    bool getSoundState() const { return flag("Sound"); }
    void setSoundState(bool on);

    // Stored at the first start, and read by nothing.

    int getIcoWidth() const { return number("IcoWidth"); }
    void setIcoWidth(int value) { store_.setNumber("IcoWidth", value); }
    int getIcoheight() const { return number("Icoheight"); }
    void setIcoheight(int value) { store_.setNumber("Icoheight", value); }
    int getCoolingTime() const { return number("CoolingTime"); }
    void setCoolingTime(int value) { store_.setNumber("CoolingTime", value); }
    bool getSupportPackage() const { return flag("SupportPackage"); }
    void setSupportPackage(bool value) { store_.setFlag("SupportPackage", value); }
    bool getWQPromptFirst() const { return flag("WQPromptFirst"); }
    void setWQPromptFirst(bool value) { store_.setFlag("WQPromptFirst", value); }
    bool getDiaFirst() const { return flag("DiaFirst"); }
    void setDiaFirst(bool value) { store_.setFlag("DiaFirst", value); }
    bool getScb() const { return flag("Scb"); }
    void setScb(bool value) { store_.setFlag("Scb", value); }
    bool getScFirst() const { return flag("ScFirst"); }
    void setScFirst(bool value) { store_.setFlag("ScFirst", value); }
    bool getDXFirst() const { return flag("DXFirst"); }
    void setDXFirst(bool value) { store_.setFlag("DXFirst", value); }
    List<int> getZPANFirst() const { return getCharts("ZPANFirst"); }
    void setZPANFirst(const List<int>& list) { setCharts(list, "ZPANFirst"); }
    List<int> getpayCheckpoin() const { return getCharts("payCheckpoin"); }
    void setpayCheckpoin(const List<int>& list) { setCharts(list, "payCheckpoin"); }

    // Lists under any key.

    /// The list under a key. One that is not the profile's own may have any length, and is empty while unset.
    List<int> getCharts(const std::string& key) const;
    void setCharts(const List<int>& list, const std::string& key) { store_.setList(key, list); }
    /// The same entries as unconverted texts.
    List<std::string> getListstring(const std::string& key) const { return store_.pieces(key); }

private:
    bool flag(const std::string& key) const;
    int number(const std::string& key) const { return static_cast<int>(wideNumber(key)); }
    std::int64_t wideNumber(const std::string& key) const;
    void writeDefaults();
    /// The step that stands for a finished tutorial.
    int tutorialDone() const;

    CheckedStore store_;
    const TotalData& data_;
    const Calendar& calendar_;
    const ProfileKeys keys_;
};

}  // namespace mg
