// How the game sounds where it is loudest, and whether a gun is heard over the music: recordings of what the sound
// device itself is given, taken at the pace at which it plays them, and measured as a listener's meter would. Set
// MARROWGATE_SOUNDS to a folder to keep each recording there as a WAV file.

#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>

#include "battle/Battle.h"
#include "bench/Loudness.h"
#include "bench/Measuring.h"
#include "data/TotalData.h"
#include "data/raids/Checkpoints.h"
#include "harness/Bot.h"
#include "harness/Harness.h"
#include "harness/RaidShortcut.h"
#include "harness/TempFolder.h"
#include "host/Limiter.h"
#include "host/MixerAudio.h"
#include "profile/UserManager.h"
#include "screens/Screen.h"

namespace mg {
namespace {

constexpr int kPistol = 1;
constexpr int kAssaultRifle = 5;
constexpr int kLastGun = 15;
constexpr int kMinigunAlly = 4;
constexpr int kFirstCheckpoint = 1;
constexpr double kSeconds = 32;
constexpr int kStepsBetweenGrenades = 90;
constexpr double kPoorAim = 250;
constexpr int kGrenadeFinger = 97;

constexpr double kQuietest = -16;
constexpr double kLoudest = -12;
constexpr double kLeastRange = 4;
constexpr double kHighestPeak = -1;
constexpr double kLeastReportOverMusic = 4;
constexpr double kMenuTolerance = 0.2;

/// A game whose sound goes to a file, stepped in time with the frames that the device has taken, so that what is
/// written down is what a player would hear.
class Recording final {
public:
    explicit Recording(const std::string& name) : name_(name) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file().c_str(), 1);
        harness_ = std::make_unique<Harness>(HarnessOptions{.hears = true});
        int channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate_, &format, &channels);
        if (format != AUDIO_F32SYS || channels != 2) throw Error("the sound device is not one of stereo floats");
        harness_->afterStep = [this] { keepTime(); };
        harness_->speaker().listen([this](std::span<const float> music, std::span<const float> effects) {
            music_.insert(music_.end(), music.begin(), music.end());
            effects_.insert(effects_.end(), effects.begin(), effects.end());
        });
    }

    Harness& game() const { return *harness_; }
    /// The seconds of sound from here on are the ones measured.
    void startHere() { from_ = harness_->speaker().framesHeard(); }
    double seconds() const { return static_cast<double>(harness_->speaker().framesHeard() - from_) / rate_; }
    /// When each file started, in seconds from the start of what is measured.
    const std::vector<double>& startsOf(const std::string& path) { return starts_[path]; }

    /// Once finished, the music as it was mixed, ducked or not, and the effects, each apart.
    Loudness music;
    Loudness effects;

    /// Closes the device, and measures what it was given from the start on.
    Loudness finish() {
        const std::uint64_t to = harness_->speaker().framesHeard();
        harness_.reset();
        const auto measured = [&](std::vector<float>& stem) {
            cut(stem, to);
            return Loudness::of(stem, rate_);
        };
        music = measured(music_);
        effects = measured(effects_);
        keep(music_, name_ + "-music");
        keep(effects_, name_ + "-effects");
        std::ifstream in(file(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        heard_.resize(bytes.size() / sizeof(float));
        std::memcpy(heard_.data(), bytes.data(), heard_.size() * sizeof(float));
        cut(heard_, to);
        keep(heard_, name_);
        return Loudness::of(heard_, rate_);
    }

private:
    std::string file() const { return folder_.path() + "/" + name_ + ".raw"; }

    /// Keeps the frames from the start of what is measured up to `to`, of those that there are.
    void cut(std::vector<float>& samples, std::uint64_t to) const {
        samples.resize(std::min<std::size_t>(samples.size(), 2 * to));
        const std::size_t before = std::min<std::size_t>(samples.size(), 2 * from_);
        samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(before));
    }

    void keepTime() {
        ++steps_;
        const double now = static_cast<double>(steps_) * kFrameSeconds - static_cast<double>(from_) / rate_;
        for (const std::string& path : harness_->audio.takeStarted()) starts_[path].push_back(now);
        const auto due = static_cast<std::uint64_t>(static_cast<double>(steps_) * kFrameSeconds * rate_);
        while (harness_->speaker().framesHeard() < due) SDL_Delay(1);
    }

    /// Where the environment asks for it, as a file that any player of sound reads.
    void keep(const std::vector<float>& samples, const std::string& name) const {
        const char* folder = std::getenv("MARROWGATE_SOUNDS");
        if (folder == nullptr) return;
        std::ofstream out(std::string(folder) + "/" + name + ".wav", std::ios::binary);
        const auto word = [&](std::uint32_t value, int bytes) {
            for (int byte = 0; byte < bytes; ++byte) out.put(static_cast<char>(value >> (8 * byte)));
        };
        const auto size = static_cast<std::uint32_t>(samples.size() * sizeof(float));
        out << "RIFF";
        word(36 + size, 4);
        out << "WAVEfmt ";
        word(16, 4), word(3, 2), word(2, 2), word(rate_, 4), word(rate_ * 8, 4), word(8, 2), word(32, 2);
        out << "data";
        word(size, 4);
        out.write(reinterpret_cast<const char*>(samples.data()), size);
    }

    std::string name_;
    TempFolder folder_;
    std::unique_ptr<Harness> harness_;
    int rate_ = 0;
    std::uint64_t steps_ = 0;
    std::uint64_t from_ = 0;
    std::map<std::string, std::vector<double>> starts_;
    std::vector<float> heard_;
    std::vector<float> music_;
    std::vector<float> effects_;
};

void equip(Harness& game, int gun, int ally) {
    UserManager& user = game.context().user;
    List<int> levels = user.getLock();
    List<int> rounds = user.getbulletNum();
    levels.at(kPistol) = 1;
    levels.at(gun) = game.context().data.data_gunConfigs.at(gun).levelMax + 1;
    rounds.at(gun) = rounds.at(kPistol) = 99999;
    user.setLock(levels);
    user.setbulletNum(rounds);
    user.setScendGunLock({gun, kPistol});
    List<int> allies = List<int>::filled(5, 0);
    if (ally > 0) allies.at(ally) = 5;
    user.setMercenaryData(allies);
    user.setMercenaryIndex(ally);
    user.setGrenade(999);
    user.setFirstGame(true);
    user.setGuideId(23);
}

/// What is played, and how.
struct Fight {
    int raid = 0;
    int gun = 0;
    int ally = 0;
    bool grenades = false;
    double tremor = 0;  ///< How far the aim wanders: a first fight, won by kills, lasts long enough for a poor shot.
};

void throwGrenade(Harness& game) {
    const Vec2 button = game.node("CGame", "Button_grenade").worldPosition();
    game.down(kGrenadeFinger, button);
    game.up(kGrenadeFinger, button);
}

/// Plays the fight, firing all the time and kept alive, until enough has been heard or the raid is won.
void play(Recording& recording, const Fight& fight) {
    Harness& game = recording.game();
    game.launch();
    equip(game, fight.gun, fight.ally);
    game.until("Menu");
    game.wait(1);
    enterRaid(game, fight.raid);
    recording.startHere();
    Bot bot(game, {.tremor = fight.tremor, .holdsFire = true});
    while (recording.seconds() < kSeconds && game.context().battle.scene.inFight()) {
        game.context().battle.manager.addFubenHP();
        bot.play(kStepsBetweenGrenades);
        if (fight.grenades && game.context().battle.scene.inFight()) throwGrenade(game);
    }
}

/// How far the effects stand over the music in the momentary window around each shot, at the least.
double leastMarginOverMusic(const Recording& recording, const std::vector<double>& shots) {
    double least = 100;
    for (const double shot : shots) {
        const auto window = static_cast<std::size_t>(std::max(shot, 0.0) / Loudness::kWindowHop);
        if (window >= recording.effects.momentary.size()) continue;
        least = std::min(least, recording.effects.momentary[window] - recording.music.momentary[window]);
    }
    return least;
}

void report(benchmark::State& state, const Loudness& heard, double seconds) {
    state.counters["seconds"] = seconds;
    state.counters["LUFS"] = heard.integrated;
    state.counters["rangeLU"] = heard.range;
    state.counters["peakDBTP"] = heard.truePeak;
}

void requireAPileUpFits(benchmark::State& state, const Loudness& heard, double seconds) {
    report(state, heard, seconds);
    require(state, seconds >= 30, "the fight ended before 30 s");
    require(state, heard.integrated >= kQuietest && heard.integrated <= kLoudest, "a pile-up is too loud or too quiet");
    require(state, heard.range >= kLeastRange, "a pile-up is a flat wall of sound");
    require(state, heard.truePeak <= kHighestPeak, "the waveform comes too near full scale");
}

void survivalPileUp(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        Recording recording("survival-pile-up");
        play(recording, {.raid = kEndlessRaidId, .gun = kLastGun, .ally = kMinigunAlly, .grenades = true});
        const double seconds = recording.seconds();
        requireAPileUpFits(state, recording.finish(), seconds);
    }
}
BENCHMARK(survivalPileUp)->Iterations(1)->Unit(benchmark::kSecond);

void firstCheckpointWithGrenades(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        Recording recording("checkpoint-1-grenades");
        play(recording, {.raid = kFirstCheckpoint, .gun = kLastGun, .grenades = true, .tremor = kPoorAim});
        const double seconds = recording.seconds();
        const std::vector<double> shots =
            recording.startsOf("sounds/" + TotalData().data_gunConfigs.at(kLastGun).fightSound);
        const Loudness heard = recording.finish();
        report(state, heard, seconds);
        state.counters["reportOverMusicLU"] = leastMarginOverMusic(recording, shots);
        require(state, heard.truePeak <= kHighestPeak, "the waveform comes too near full scale");
    }
}
BENCHMARK(firstCheckpointWithGrenades)->Iterations(1)->Unit(benchmark::kSecond);

void firstCheckpointWithARifle(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        Recording recording("checkpoint-1-rifle");
        play(recording, {.raid = kFirstCheckpoint, .gun = kAssaultRifle, .tremor = kPoorAim});
        const double seconds = recording.seconds();
        const std::vector<double> shots =
            recording.startsOf("sounds/" + TotalData().data_gunConfigs.at(kAssaultRifle).fightSound);
        const Loudness heard = recording.finish();
        report(state, heard, seconds);
        const double margin = leastMarginOverMusic(recording, shots);
        state.counters["shots"] = static_cast<double>(shots.size());
        state.counters["reportOverMusicLU"] = margin;
        require(state, seconds >= 30, "the fight ended before 30 s");
        require(state, heard.truePeak <= kHighestPeak, "the waveform comes too near full scale");
        require(state, margin >= kLeastReportOverMusic, "a report is lost under the music");
    }
}
BENCHMARK(firstCheckpointWithARifle)->Iterations(1)->Unit(benchmark::kSecond);

/// Music alone goes through as its file holds it, lower only by the limiter's headroom.
void menu(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        Recording recording("menu");
        recording.game().launch();
        recording.game().until("Menu");
        recording.startHere();
        while (recording.seconds() < kSeconds) recording.game().step();
        const double seconds = recording.seconds();
        const Loudness heard = recording.finish();
        report(state, heard, seconds);
        const double change = heard.integrated - recording.music.integrated - Limiter::kHeadroom;
        state.counters["changeLU"] = change;
        require(state, std::abs(change) <= kMenuTolerance, "the menu's music is not heard as it is");
    }
}
BENCHMARK(menu)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace mg
