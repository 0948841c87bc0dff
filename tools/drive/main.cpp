// marrowgate-drive: runs the game without a display, or in a window, one command a line. See docs/driver.md.

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "drive/CommandLine.h"
#include "harness/Harness.h"
#include "harness/TempFolder.h"

namespace {

// The scratch folder is declared before the harness and so destroyed after it, which keeps the
// folder there for as long as a game may use it.
int drive(mg::HarnessOptions options, std::istream& script) {
    const mg::TempFolder scratch;
    if (options.saveDir.empty()) options.saveDir = scratch.path();
    mg::Harness harness(options);
    mg::CommandLine commands(harness);
    for (std::string line; std::getline(script, line);) {
        // Blank lines and lines whose first visible character is # print nothing, even when
        // indented, as in "  # note". Other lines reach the commands whole, indentation included.
        const std::size_t start = line.find_first_not_of(" \t\r");
        if (start != std::string::npos && line[start] != '#') std::cout << commands.run(line) << std::endl;
    }
    // The commands may have left no game running, and game() throws in that case.
    if (harness.isRunning()) harness.game().close();
    return commands.anyFailed() || harness.log.reportCount() > 0 ? 1 : 0;
}

int run(int argc, char** argv) {
    const std::map<std::string, mg::BridgeKind> bridges{
        {"desktop", mg::BridgeKind::Desktop}, {"none", mg::BridgeKind::None}, {"scripted", mg::BridgeKind::Scripted}};
    // Without draws the harness makes neither a headless display nor a window, whatever --surface
    // says.
    mg::HarnessOptions options{.draws = true};
    std::string script;

    CLI::App app("Runs Marrowgate without a display: one command a line in, one line of JSON out.");
    app.add_option("--save-dir", options.saveDir, "The profile's folder (default: a fresh one)");
    app.add_option("--seed", options.seed, "The random seed");
    app.add_option("--bridge", options.bridge, "desktop, none or scripted")
        ->transform(CLI::CheckedTransformer(bridges));
    app.add_option("--country", options.country, "The country that the desktop bridge answers");
    app.add_option("--assets", options.assets, "The assets folder");
    const std::map<std::string, mg::Surface> surfaces{
        {"headless", mg::Surface::Headless}, {"window", mg::Surface::Window}, {"fullscreen", mg::Surface::Fullscreen}};
    app.add_option("--surface", options.surface, "headless, or a window on the display, which play needs")
        ->transform(CLI::CheckedTransformer(surfaces));
    app.add_flag("--tile-game", options.tileGame, "Open the tile side game in place of the menu");
    app.add_flag("--verbose", options.verbose, "Log the game's debug lines too");
    app.add_option("script", script, "A file of commands (default: standard input)")->check(CLI::ExistingFile);
    // The macro returns from this function on a bad option or --help, so no harness is made then.
    CLI11_PARSE(app, argc, argv);

    // With no script named this stream simply fails to open, and standard input is read in its
    // place.
    std::ifstream file(script);
    return drive(options, script.empty() ? std::cin : file);
}

}  // namespace

int main(int argc, char** argv) {
    // Catching here also makes the stack unwind, so the harness and the scratch folder are
    // destroyed before the exit.
    try {
        return run(argc, argv);
    } catch (const std::exception& exception) {
        std::cerr << "marrowgate-drive: " << exception.what() << '\n';
        return 1;
    }
}
