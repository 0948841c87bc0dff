/*
 * Looks a text up in a constant table and runs the function found there. The help is printed from
 * the same table, so a new row is both runnable and listed.
 */
#include "spare/console/DeveloperConsole.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/Timer.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Node.h"

namespace mg {
namespace {

struct Command {
    std::string_view name;
    std::string_view purpose;
    void (*run)(Engine&);
};

// Counts the node itself and all below it: a node with two childless children gives 3.
int countNodes(const Node& node) {
    int count = 1;
    for (const NodePtr& child : node.children()) count += countNodes(*child);
    return count;
}

void printStatus(Engine& engine) {
    engine.log().debug(fmt::format("step {}, {} nodes, {} errors", engine.stepCount(), countNodes(engine.scene()),
                                   engine.log().reportCount()));
}

// Declared ahead because the table holds this function and the function reads the table.
void printHelp(Engine& engine);

constexpr std::array kCommands{
    Command{"help", "lists the commands", printHelp},
    Command{"status", "counts steps, nodes and errors", printStatus},
    Command{"timers", "lists the running timers", timer::print_running},
    Command{"sweep", "frees unused textures", [](Engine& engine) { engine.textures().removeUnused(); }},
};

void printHelp(Engine& engine) {
    for (const Command& command : kCommands) engine.log().debug(fmt::format("{}: {}", command.name, command.purpose));
}

}  // namespace

void DeveloperConsole::run(std::string_view command) const {
    if (!settings.enabled) return;
    // Trailing spaces and line ends are cut: in "help\r\n" the last other character is at 3, so
    // the first 4 are kept. With nothing but those, `npos + 1` is 0 and the empty name matches no
    // command. Case and leading spaces count.
    const auto* found =
        std::ranges::find(kCommands, command.substr(0, command.find_last_not_of(" \r\n") + 1), &Command::name);
    if (found == kCommands.end()) return engine_.log().debug("unknown command; try \"help\"");
    found->run(engine_);
}

}  // namespace mg
