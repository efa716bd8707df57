// fray: the game in a window, or `fray drive`, the same game on the headless host read from stdin.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GlobalLocal.h"
#include "host/PrefStore.h"
#include "host/Runtime.h"
#include "platform/assets/Manifest.h"
#include "platform/headless/Driver.h"
#include "platform/headless/HeadlessOptions.h"
#include "platform/sdl/App.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/StderrLog.h"
#include "platform/store/SaveTransfer.h"
#include "scene/Scene.h"
#include "sim/Sim.h"
#include "stats/LuckHistory.h"

namespace {

// Turns the command line into one run of the program and hands back its exit status. The first
// argument may name a mode (drive, save, sim or history), whose handler gets the arguments after
// that word; anything else is read as options for the window. A command line that cannot be
// understood ends with status 2, the reason and the usage text on stderr, before any game, save or
// simulation is started. Save, history and the window start from the same default save path, which
// --save replaces, while drive takes its path only from its own options.
constexpr std::string_view kUsage =
    "Fray Boxes — tap, open boxes, collect 41 frayers.\n"
    "\n"
    "usage:\n"
    "  fray [--save PATH] [--dev-keys] [--verbose]   play in a window\n"
    "  fray drive [OPTIONS] < SCRIPT     run the game headless, driven line by line from stdin\n"
    "  fray save export FILE [--save PATH]   write the whole save to FILE as readable JSON\n"
    "  fray save import FILE [--save PATH]   replace the save with FILE, keeping the old one aside\n"
    "  fray sim --profile steady|casual|ads|FILE.json --seeds 1-8 --hours H | --days D\n"
    "           [--until all41,road165,pass4,pass2.30] [--jobs N] --out DIR [--every 60] [--dt 0.1]\n"
    "           [--check pacing.json]   the game played headless by a player model; writes timeline,\n"
    "                boxes, events, summary and charts (fray sim --help: the profile's settings)\n"
    "  fray history [--save PATH] [--csv]    the luck history: the last 1,000 boxes and capsules opened,\n"
    "                the chances each was rolled with, what it gave, and frayers found against expected\n"
    "  fray --help | --version\n"
    "\n"
    "  --save PATH   the save file (default $XDG_DATA_HOME/fray/save.db, else ~/.local/share/fray/save.db;\n"
    "                the driver keeps its store in memory unless given one)\n"
    "  --dev-keys    let the desktop shortcuts work: Delete erases the save, Left Control resets the\n"
    "                season pass, keypad 1 starts an automatic scroll\n"
    "  --verbose     the game's diagnostic lines go to stderr too (they always go to the log\n"
    "                file beside the save, PATH.log)\n"
    "  --frames N    quit after N drawn frames (for measuring start-up)\n"
    "drive options:\n"
    "  --seed N  --lang CODE  --dt SECONDS  --save PATH  --dev-keys\n"
    "  --wall-clock  the save's half-second delay counts real time, as in the window\n";

// A second game on a save that is already open refuses to start, with its own exit status.
constexpr int kSaveInUseStatus = 3;

// The first variable that is set and not empty decides: with XDG_DATA_HOME unset or empty and
// HOME=/home/p the result is /home/p/.local/share/fray/save.db. Only the path text is built here;
// no directory is created.
std::string DefaultSavePath() {
    namespace fs = std::filesystem;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return (fs::path(data) / "fray" / "save.db").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "fray" / "save.db").string();
    // With neither variable to go by, the save is relative to the directory the program was
    // started in.
    return "fray-save.db";
}

int Drive(const std::vector<std::string_view>& args) {
    using namespace platform::headless;
    ParsedOptions parsed = ParseDriveArguments(args);
    if (!parsed.options) {
        std::cerr << "fray drive: " << parsed.error << "\n" << kUsage;
        return 2;
    }
    // Shots render offscreen; the renderer is made on the first shot and kept for the next ones.
    auto manifest = std::make_shared<platform::Manifest>(platform::Manifest::Load(parsed.options->assetDir));
    std::shared_ptr<platform::sdl::Offscreen> offscreen;
    // The closure holds its own shares of both pointers, so the manifest lives as long as the
    // closure does. It is mutable because the first shot fills its captured offscreen; the local
    // variable above stays null.
    ShotRenderer shot = [manifest, offscreen](host::Runtime& runtime, const std::string& path) mutable {
        if (!offscreen) offscreen = std::make_shared<platform::sdl::Offscreen>(*manifest, runtime.GetServices().log);
        // A renderer that failed to start is kept too, so later shots return false at once and do
        // not try to make it again.
        return offscreen->Ok() && offscreen->Shot(runtime, path);
    };
    Driver driver(*parsed.options, game::BuildScene, shot);
    // This has to come after the driver is built, which is when its host exists to be asked, and
    // before RunScript, so that no script line runs against a save another game holds. Printing
    // the path relies on a save in use having been named with --save, since without one the store
    // is in memory.
    if (driver.Host().SaveInUse()) {
        std::cerr << "fray drive: the save " << *parsed.options->savePath
                  << " is open in another game; close that one first. Nothing was read or written.\n";
        return kSaveInUseStatus;
    }
    return driver.RunScript(std::cin, std::cout);
}

int Save(const std::vector<std::string_view>& args) {
    namespace transfer = platform::savetransfer;
    std::string savePath = DefaultSavePath();
    std::vector<std::string_view> words;
    for (size_t i = 0; i < args.size(); ++i) {
        // A --save with nothing after it is not taken as an option and lands among the words:
        // "export a.json --save" gives three words and is refused below.
        if (args[i] == "--save" && i + 1 < args.size()) {
            savePath = std::string(args[++i]);
        } else {
            words.push_back(args[i]);
        }
    }
    // The count is tested first because the later conditions index both words. An unknown option
    // counts as a word as well, so "export a.json --csv" fails here.
    if (words.size() != 2 || (words[0] != "export" && words[0] != "import") || words[1].empty()) {
        std::cerr << "fray save: wants export FILE or import FILE\n" << kUsage;
        return 2;
    }
    platform::sdl::StderrLog log;
    std::string message;
    const std::string file(words[1]);
    // Both calls take the source first and the destination second, so the save and the file change
    // places between them.
    const int status = words[0] == "export" ? transfer::Export(savePath, file, log, message)
                                            : transfer::Import(file, savePath, log, message);
    (status == transfer::kDone ? std::cout : std::cerr) << "fray save " << words[0] << ": " << message << "\n";
    return status;
}

int History(const std::vector<std::string_view>& args) {
    std::string savePath = DefaultSavePath();
    bool csv = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--save" && i + 1 < args.size()) {
            savePath = std::string(args[++i]);
        } else if (args[i] == "--csv") {
            csv = true;
        } else {
            std::cerr << "fray history: unknown argument '" << args[i] << "'\n" << kUsage;
            return 2;
        }
    }
    namespace transfer = platform::savetransfer;
    platform::sdl::StderrLog log;
    std::vector<std::pair<std::string, host::StoreValue>> rows;
    std::string message;
    // The rows are used only after a kDone status; any other becomes the exit status, and nothing
    // goes to stdout.
    if (int status = transfer::Read(savePath, log, rows, message); status != transfer::kDone) {
        std::cerr << "fray history: " << message << "\n";
        return status;
    }
    // The listing reads from a store and not from rows, so the rows are copied into a local one
    // that ends with this function.
    host::PrefStore store;
    for (const auto& [key, value] : rows) store.Write(key, value);
    std::cout << game::luck::Listing(store, csv);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The views point into argv, which lasts as long as the process, so the handlers can pass them
    // on without copying.
    std::vector<std::string_view> args(argv + 1, argv + argc);
    // A mode is recognised only as the first argument: "fray --verbose drive" reaches the window's
    // options, where drive is unknown.
    if (!args.empty() && args[0] == "drive") return Drive({args.begin() + 1, args.end()});
    if (!args.empty() && args[0] == "save") return Save({args.begin() + 1, args.end()});
    if (!args.empty() && args[0] == "sim") {
        // Help is answered before parsing, and only when it is the sole argument after sim.
        if (args.size() == 2 && (args[1] == "--help" || args[1] == "-h")) {
            std::cout << kUsage << "\n" << sim::kProfileHelp;
            return 0;
        }
        sim::Options options;
        std::string error;
        if (!sim::ParseArguments({args.begin() + 1, args.end()}, options, error)) {
            std::cerr << "fray sim: " << error << "\n" << kUsage;
            return 2;
        }
        return sim::Run(options);
    }
    if (!args.empty() && args[0] == "history") return History({args.begin() + 1, args.end()});

    platform::sdl::WindowOptions window;
    window.savePath = DefaultSavePath();
    // Options are read from left to right and the first one that ends the run wins: "--dev-keys
    // --help" prints the usage with status 0, while "--nope --help" stops at --nope with status 2.
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (args[i] == "--version") {
            // FRAY_VERSION must be a quoted string literal, since it is joined to its neighbours
            // at compile time.
            std::cout << "fray " FRAY_VERSION "\n";
            return 0;
        }
        if (args[i] == "--dev-keys") {
            window.devKeys = true;
        } else if (args[i] == "--verbose") {
            window.verbose = true;
        } else if (args[i] == "--frames" && i + 1 < args.size()) {
            // The copy into a string gives atoi the terminating null that a view does not promise.
            // "12" gives 12, while "abc" and "-5" both give 0.
            window.exitAfterFrames = std::max(0, std::atoi(std::string(args[++i]).c_str()));
        } else if (args[i] == "--save" && i + 1 < args.size()) {
            window.savePath = std::string(args[++i]);
        } else {
            std::cerr << "fray: unknown argument '" << args[i] << "'\n" << kUsage;
            return 2;
        }
    }
    // The scene for a refused save, handed to RunWindow beside the ordinary one. Its language
    // comes from the system service, so it needs nothing from the save.
    const auto refused = [](host::Runtime& runtime) {
        game::BuildSaveRefusal(runtime, game::GlobalLocal::LanguageFor(runtime.GetServices().system->Language()));
    };
    return platform::sdl::RunWindow(window, {game::BuildScene, refused});
}
