/*
 * Turns the command line into LaunchOptions and passes them to the program's own function. The
 * flags write into a single options object during the parse, through references and callbacks, so
 * that object has to outlive the parser's work; runProgram holds both. The game and the driver
 * share one group of flags, and each then adds its own.
 */
#include "app/command_line.h"

#include "app/manual_page.h"
#include "app/parse_and_run.h"
#include "host/common/local_device.h"
#include "platform/log.h"
#include "platform/text.h"

#include <fmt/format.h>

namespace app {
namespace {

// In pixels, inclusive, and the same for width and height: 240x8192 passes, 239x960 does not.
constexpr int shortestSide = 240, longestSide = 8192;

host::PixelSize parseSize(const std::string& text) {
    const std::vector<std::string> sides = platform::split(text, 'x');
    const auto side = [&](const std::string& digits) {
        // Text that is not a whole number becomes 0, which is below the shortest side and so gets
        // the same error as a size out of range.
        const int pixels = platform::parseInt(digits).value_or(0);
        // The number of parts is checked with the range, since only the first and last are read:
        // 540x7x960 would otherwise pass as 540x960, and a lone 540 as a square.
        if (sides.size() != 2 || pixels < shortestSide || pixels > longestSide)
            throw CLI::ValidationError(
                "--size", fmt::format("expected WxH such as 540x960, each from {} to {}", shortestSide, longestSide));
        return pixels;
    };
    return {side(sides.front()), side(sides.back())};
}

void addSharedFlags(CLI::App& flags, LaunchOptions& options) {
    flags.set_version_flag("--version", fmt::format("Tarnwick {}", host::programVersion()));
    flags.add_option("--data-dir", options.dataFolder, "Keep the profile and all other files here")->type_name("DIR");
    flags
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.size = parseSize(text); }, "The window's size")
        ->type_name("WxH");
    // Kept so that --services can exclude it. Together they are a parse error, as an offline
    // launch would not read the file.
    CLI::Option* offline = flags.add_flag("--offline", options.offline, "Run with no services at all");
    flags.add_option("--services", options.servicesFile, "Use the services that this client.json describes")
        ->type_name("FILE")
        ->excludes(offline);
    // Without this flag the option stays unset, which Connections takes as ads on.
    flags.add_flag_callback(
        "--no-ads", [&options] { options.ads = false; },
        "Leave the test ad networks empty: no ad shows, and a launch opens home as soon as the logo has played");
    flags.add_option("--link", options.inviteLink, "Open the game with this link, as an invitation does")
        ->type_name("URL");
    // Acts on the process at once instead of going through the options, so it already holds when
    // the program's function starts.
    flags.add_flag_callback("--verbose", [] { platform::setVerbose(true); }, "Log what the game does");
}

const ManualText gameManual{
    .description =
        {"Opens Tarnwick in a window: carrom against the computer, with friends on one device, or online. It has three "
         "games, carrom, disc pool and free style, for two or four players.",
         "Slide the striker along its line, pull back from it to aim, and let go. Escape is the back key.",
         "On its own the game runs its services inside its process, and meets only bots. To meet other players, one "
         "machine runs carrom-services and everyone starts with --services and a copy of its client.json."},
    .environment = {{"XDG_DATA_HOME", "The data folder is tarnwick below it, unless --data-dir names another."}},
    .files = {{"~/.local/share/tarnwick", "The data folder: only its owner can read it, and one copy of the game at a "
                                          "time holds it."},
              {"preferences.json", "In the data folder: the settings and the saved profile."},
              {"profile_cipher.json", "In the data folder: the key of the saved profile."},
              {"services/", "In the data folder: the built-in services' database and keys."},
              {"share/tarnwick",
               "Beside the program's folder, such as /usr/share/tarnwick: the scenes, art, sounds and "
               "texts."}},
    .seeAlso = {"carrom-services"},
};

void addGameFlags(CLI::App& flags, LaunchOptions& options) {
    flags.name("carrom")->description("Tarnwick, a game of carrom");
    flags.add_flag("--mute", options.mute, "Play no sound");
    // For the benchmarks: not for players, so left out of the help.
    flags.add_option("--open", options.openView, "Open this view of the menu once it has come up")
        ->type_name("VIEW")
        ->group("");
    addManualFlag(flags, gameManual, std::string(host::programVersion()));
}

void addDriverFlags(CLI::App& flags, LaunchOptions& options) {
    flags.name("carrom-drive")
        ->description("Plays Tarnwick with no window, on a simulated clock.\n"
                      "It reads one command a line (try `help`) and answers each with one line of JSON.");
    // Without a seed, Application draws one from std::random_device, so two runs differ. A seed of
    // 0 counts as given, because the option is an optional and not a plain number.
    flags
        .add_option_function<std::uint64_t>(
            "--seed", [&options](std::uint64_t seed) { options.seed = seed; }, "Start the random numbers here")
        ->type_name("N");
    // The needed flag is looked up by name among those already added, so addSharedFlags has to
    // come before this function.
    flags
        .add_option_function<int>(
            "--lockstep", [&options](int device) { options.lockstepDevice = device; },
            "Be device N, from 0, of services that run in lockstep")
        ->type_name("N")
        ->needs("--services");
}

} // namespace

int runProgram(Program program, int argc, char** argv, const std::function<int(LaunchOptions)>& run) {
    LaunchOptions options;
    CLI::App flags;
    addSharedFlags(flags, options);
    if (program == Program::Game)
        addGameFlags(flags, options);
    else
        addDriverFlags(flags, options);

    // The lambda holds the options by reference and so sees what the parse wrote. It moves them
    // out, so it is good for one call.
    return parseAndRun(flags, argc, argv, [&] { return run(std::move(options)); });
}

} // namespace app
