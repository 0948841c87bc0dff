/*
 * Runs a harness by lines of text: the first word picks a function from a table, which reads its
 * own arguments from the rest of the line and gives back JSON. Handlers signal trouble by
 * throwing, and only CommandLine::run catches, turning the exception into an answer with an error.
 * The harness is kept from line to line, so a command acts on whatever state the earlier ones
 * left. A null result stands for nothing to say and is written as an empty object.
 */
#include "drive/CommandLine.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <map>
#include <sstream>

#include "battle/Battle.h"
#include "battle/enemies/BattleTarget.h"
#include "data/TotalData.h"
#include "engine/base/Json.h"
#include "engine/text/Label.h"
#include "harness/Bot.h"
#include "harness/Harness.h"
#include "harness/RaidShortcut.h"
#include "host/WindowDisplay.h"
#include "profile/ProfileKeys.h"
#include "screens/Screen.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

/// The words after a command's name.
class Arguments final {
public:
    // The stream keeps its place, so each call below takes up where the last one stopped and
    // handlers must read arguments in the order they are typed.
    explicit Arguments(const std::string& line) : words_(line) {}

    template <typename T = std::string>
    T next() {
        T value{};
        // Fails both at the end of the line and on a word that does not fit the type, such as a
        // letter where a number is due.
        if (!(words_ >> value)) throw Error("an argument is missing or malformed");
        return value;
    }

    template <typename T>
    T nextOr(T fallback) {
        // Only an argument left out gives the fallback; one that is there but malformed still
        // throws in next.
        return (words_ >> std::ws).eof() ? fallback : next<T>();
    }

    // The braces matter: they guarantee that x is read before y, which the arguments of an
    // ordinary function call would not.
    Vec2 point() { return {next<double>(), next<double>()}; }
    // Looks at the next character without taking it, so the word can still be read whole. At the
    // end of the line nothing matches and the answer is false.
    bool startsWithNumber() {
        return std::string_view("-.0123456789").find(static_cast<char>((words_ >> std::ws).peek())) !=
               std::string_view::npos;
    }

    // Takes everything left, inner spaces included, and gives an empty text where nothing is left.
    // It suits only the last argument.
    std::string rest() {
        std::string text;
        std::getline(words_ >> std::ws, text);
        return text;
    }

private:
    std::istringstream words_;
};

// Fractions, null, arrays and objects are refused here, before anything is written to the profile.
Store::Value storedValue(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_string()) return value.get<std::string>();
    throw Error("only an integer, a flag or a text can be stored");
}

/// A key that the profile has no rule for and does not hold is most often misspelt, and would read as unset and
/// test nothing.
const std::string& knownKey(const Harness& game, const std::string& key) {
    const ProfileKeys keys{TotalData()};
    // A key with no rule still passes if the store already holds it.
    if (keys.flags.contains(key) || keys.numbers.contains(key) || keys.lists.contains(key) || game.store->read(key)) {
        return key;
    }
    throw Error("the profile has no key " + key);
}

Json set(Harness& game, Arguments& given) {
    const std::string key = given.next();
    // The value is read as JSON, so 20 is stored as an integer, true as a flag, and a text needs
    // its double quotes; a bare word fails to parse and nothing is set.
    game.set(knownKey(game, key), storedValue(Json::parse(given.rest())));
    return {};
}

Json get(Harness& game, Arguments& given) {
    const auto stored = game.store->read(knownKey(game, given.next()));
    // A known key that is not set answers null, while an unknown one is an error.
    return {{"value", stored ? std::visit([](const auto& value) { return Json(value); }, *stored) : Json()}};
}

Json until(Harness& game, Arguments& given) {
    const std::string window = given.next();
    return {{"frames", game.until(window, given.nextOr(Harness::kPatience))}};
}

Json widgets(Harness& game, Arguments& /*given*/) {
    Json list = Json::array();
    for (const auto& [window, path, widget] : game.widgets()) {
        const Rect box = widget->worldBox();
        // The cast gives null for a widget that is not a label, which then answers an empty text.
        const auto* label = dynamic_cast<const Label*>(widget);
        list.push_back({{"window", window},
                        {"path", path},
                        {"rect", {box.x, box.y, box.width, box.height}},
                        {"text", label != nullptr ? label->text() : ""},
                        {"touchable", widget->isTouchEnabled() && widget->receivesTouches()}});
    }
    return {{"widgets", list}};
}

// One body serves down, move and up: the table below names the harness's method as the template
// argument.
template <void (Harness::*Phase)(int, Vec2)>
Json finger(Harness& game, Arguments& given) {
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed and the finger's number comes before the point.
    const int number = given.next<int>();
    (game.*Phase)(number, given.point());
    return {};
}

Json tap(Harness& game, Arguments& given) {
    // Takes either form: "tap 400 300" goes to a point, "tap CTask Accept" to a widget by window
    // and path. The path is the rest of the line, so it may hold spaces.
    if (given.startsWithNumber()) {
        game.tap(given.point());
    } else {
        const std::string window = given.next();
        game.tap(window, given.rest());
    }
    return {};
}

Json drag(Harness& game, Arguments& given) {
    // Taken before the call for the same reason as a finger's number: both points come from one
    // stream.
    const Vec2 from = given.point();
    game.drag(from, given.point());
    return {};
}

Json reply(Harness& game, Arguments& given) {
    const std::string status = given.next();
    game.reply(status, given.rest());
    return {};
}

/// A whole number is written without a point.
Json plain(double number) {
    // So 40.0 is written as 40, and 12.5 stays 12.5.
    return number == std::floor(number) ? Json(std::llround(number)) : Json(number);
}

Json fight(Harness& game, Arguments& /*given*/) {
    const Battle& battle = game.context().battle;
    const GameFireSence& scene = battle.scene;
    // Outside a fight the answer is a null fight and not an error, so a caller can ask at any
    // time.
    if (!scene.inFight()) return {{"fight", nullptr}};

    Json enemies = Json::array();
    for (const BattleTarget* target : battle.manager.targets()) {
        // The dying are left out, so the list can be shorter than the manager's own.
        if (target->isDying()) continue;
        const Vec2 head = scene.toScreen(target->aimPoint());
        enemies.push_back(
            {{"monster", target->monsterId()}, {"blood", plain(target->blood())}, {"head", {head.x, head.y}}});
    }
    return {{"fight",
             {{"checkpoint", scene.fubenID()},
              {"seconds", scene.m_fubenTime()},
              {"health", plain(scene.fubenHp())},
              {"armor", plain(scene.armor())},
              {"kills", battle.manager.get_destroy_monster_num()},
              {"enemies", enemies}}}};
}

/// Answers the steps taken and the processor's time, in cores: seconds of the whole process per second.
Json play(Harness& game, Arguments& given) {
    const double seconds = given.next<double>();
    // The clock counts the processor time of all the process's threads, so the figure can pass 1:
    // 3 s of work in 2 s of wall time is 1.5 cores.
    const auto cpu = [] { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; };
    const auto wall = [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()); };
    // The window's count runs on from earlier commands, so only the difference belongs to this
    // one.
    const int framesBefore = game.window().framesShown();
    const double cpuBefore = cpu();
    const auto wallBefore = wall();
    const int steps = game.play(seconds);
    const double cores = (cpu() - cpuBefore) / (wall() - wallBefore).count();
    // Multiplying by 100 before rounding and dividing after keeps two decimals: 1.237 becomes
    // 1.24.
    return {{"steps", steps},
            {"frames", game.window().framesShown() - framesBefore},
            {"cores", std::round(cores * 100) / 100}};
}

Json autoplay(Harness& game, Arguments& given) {
    return {{"frames", Bot(game).play(given.nextOr(Bot::kTenMinutes))}};
}

using Command = std::function<Json(Harness&, Arguments&)>;

/// A command that has nothing to answer.
Command silent(std::function<void(Harness&, Arguments&)> work) {
    // Wraps work that returns nothing so that it fits the table's one signature; its null is
    // written as an empty object.
    return [work = std::move(work)](Harness& game, Arguments& given) {
        work(game, given);
        return Json();
    };
}

// The names typed on a line are these keys, matched exactly. A new command needs only an entry
// here, as a handler or as silent work.
const std::map<std::string, Command> kCommands{
    {"launch", silent([](Harness& game, Arguments&) { game.launch(); })},
    {"date", silent([](Harness& game, Arguments& given) { game.calendar.setDate(given.next()); })},
    {"set", set},
    {"get", get},
    {"step", silent([](Harness& game, Arguments& given) { game.step(given.next<int>()); })},
    {"until", until},
    {"windows",
     [](Harness& game, Arguments&) {
         return Json{{"windows", game.windows()}, {"prompt", game.promptShows()}};
     }},
    {"widgets", widgets},
    {"down", finger<&Harness::down>},
    {"move", finger<&Harness::move>},
    {"up", finger<&Harness::up>},
    {"tap", tap},
    {"drag", drag},
    {"back", silent([](Harness& game, Arguments&) { game.back(); })},
    {"requests",
     [](Harness& game, Arguments&) {
         return Json{{"requests", game.takeRequests()}};
     }},
    {"reply", reply},
    {"raid", silent([](Harness& game, Arguments& given) { enterRaid(game, given.next<int>()); })},
    {"fight", fight},
    {"autoplay", autoplay},
    {"play", play},
    {"sounds",
     [](Harness& game, Arguments&) {
         return Json{{"sounds", game.audio.takeStarted()}};
     }},
    {"shot", silent([](Harness& game, Arguments& given) { game.shot(given.rest()); })},
    {"show", silent([](Harness& game, Arguments& given) { game.context().windows.show_window(given.next()); })},
    {"hide", silent([](Harness& game, Arguments& given) { game.context().windows.hide_window(given.next()); })},
};

}  // namespace

// Gives one line of answer for each line of input, whether the command worked or threw.
std::string CommandLine::run(const std::string& line) {
    Json answer;
    try {
        // An empty line has no first word, so it too ends as an error.
        Arguments given(line);
        const std::string name = given.next();
        const auto command = kCommands.find(name);
        if (command == kCommands.end()) throw Error("unknown command \"" + name + "\"");
        answer = command->second(harness_, given);
    } catch (const std::exception& exception) {
        // Stays set for the commands that follow, so one failure marks the whole session.
        anyFailed_ = true;
        answer = {{"error", exception.what()}};
    }
    // The indent of -1 keeps the answer on one line. Bytes that are not valid UTF-8 are replaced,
    // since by default dump would throw on them, and here that would be outside the try.
    return answer.is_null() ? "{}" : answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace mg
