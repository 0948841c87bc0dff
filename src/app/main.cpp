// The desktop program: reads the options, opens the host's services and runs one game in a window.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <random>

#include "app/Game.h"
#include "engine/base/AssetFolder.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "engine/text/Fonts.h"
#include "host/DesktopBridge.h"
#include "host/DesktopPlaces.h"
#include "host/ErrorBox.h"
#include "host/MixerAudio.h"
#include "host/SqliteStore.h"
#include "host/SystemCalendar.h"
#include "host/WindowDisplay.h"

namespace mg {
namespace {

constexpr int kExitBadUsage = 2;
constexpr const char* kControls =
    "Drag with the left mouse button to aim. Hold Space or the right button to fire.\n"
    "Escape is a phone's back key, which most screens ignore: on the menu it asks whether to quit,\n"
    "and on the loadout, the lottery and the mercenaries it goes back to the menu.";

/// An empty text stands for the default.
struct Options {
    std::string country;
    std::string saveFolder;
    std::string assetFolder;
    bool fullscreen = false;
    bool noBridge = false;
    bool tileGame = false;
    bool verbose = false;
};

/// Puts a country code into capitals, and answers what is wrong with it, if anything.
std::string normaliseCountry(std::string& code) {
    for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const bool valid = code.size() == 2 && std::ranges::all_of(code, [](char c) { return c >= 'A' && c <= 'Z'; });
    return valid ? "" : "needs two letters, such as DE";
}

void declareOptions(CLI::App& parser, Options& options) {
    parser.footer(kControls);
    parser.set_version_flag("--version", "Marrowgate " MG_VERSION, "Print the version and exit");
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the display");
    parser.add_option("--country", options.country, "The country that sets the language (default: the system's)")
        ->option_text("XX")
        ->transform(CLI::Validator(normaliseCountry, ""));
    parser.add_flag("--no-bridge", options.noBridge, "Run without the stand-in for a phone's shop and networks");
    parser.add_option("--save-dir", options.saveFolder, "Where the profile lives (default: the user's data folder)")
        ->option_text("DIR");
    parser.add_option("--assets", options.assetFolder, "Where the pictures, sounds and texts are")->option_text("DIR");
    parser.add_flag("--tile-game", options.tileGame, "Open the tile side game in place of the menu");
    parser.add_flag("--verbose", options.verbose, "Print the game's debug lines");
}

/// The folder asked for, else an installed program's own, else that of the source tree.
AssetFolder findAssets(const Options& options) {
    const std::string installed = programFolder() + MG_INSTALLED_ASSETS;
    const std::string usual = std::filesystem::is_directory(installed) ? installed : MG_SOURCE_ASSETS;
    const std::string root = options.assetFolder.empty() ? usual : options.assetFolder;
    AssetFolder assets(root);
    if (!assets.exists("text/en.json")) throw Error("the game's assets are not in " + root);
    return assets;
}

/// A profile that could still not be saved as the game ended: the line for standard error, and the player's notice.
class UnsavedAtTheEnd final : public Error {
public:
    UnsavedAtTheEnd(const std::string& line, std::string notice) : Error(line), notice(std::move(notice)) {}

    std::string notice;
};

void play(const Options& options, Log& log) {
    const AssetFolder assets = findAssets(options);
    Fonts(assets).requireTypefaces();
    SqliteStore store(options.saveFolder.empty() ? userDataFolder() : options.saveFolder, log);
    WindowDisplay display(assets, log, options.fullscreen);
    MixerAudio audio(assets, log);
    DesktopBridge bridge(options.country.empty() ? countryOfLocale(systemLocale()) : options.country);
    const SystemCalendar calendar;
    Random random(std::random_device{}());

    Game game({assets, log, store, audio, calendar, random, options.noBridge ? nullptr : &bridge, &display.renderer(),
               options.tileGame});
    display.run({.engine = game.engine(),
                 .step = [&] { game.step(); },
                 .hasQuit = [&] { return game.hasQuit(); },
                 .input = {[&] { return game.secondFinger(); }, [&] { game.releaseKey(Key::Back); }}});
    game.close();
    // Whatever is still unsaved now is lost, which the exit status and the player must be told.
    try {
        store.commit();
    } catch (const std::exception& failure) {
        throw UnsavedAtTheEnd(failure.what(), game.lostProgress(failure));
    }
    if (game.failure()) throw Error(*game.failure());
}

}  // namespace
}  // namespace mg

int main(int count, char** arguments) {
    mg::Options options;
    CLI::App parser("Marrowgate, a zombie shooter.", "marrowgate");
    try {
        mg::declareOptions(parser, options);
        parser.parse(count, arguments);
        mg::Log log(mg::Log::terminal(options.verbose));
        mg::play(options, log);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        std::cerr << "marrowgate: " << error.what() << " (see --help)\n";
        return mg::kExitBadUsage;
    } catch (const std::exception& error) {
        std::cerr << "marrowgate: " << error.what() << '\n';
        // Whoever started the game from a launcher sees no terminal.
        const auto* unsaved = dynamic_cast<const mg::UnsavedAtTheEnd*>(&error);
        mg::showErrorBox(unsaved != nullptr ? unsaved->notice : error.what());
        return EXIT_FAILURE;
    }
}
