// fray: the game in a window, or `fray drive`, the same game on the headless host read from stdin.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/Runtime.h"
#include "platform/assets/Manifest.h"
#include "platform/headless/Driver.h"
#include "platform/headless/HeadlessOptions.h"
#include "platform/sdl/App.h"
#include "platform/sdl/Offscreen.h"
#include "scene/Scene.h"

namespace {

constexpr std::string_view kUsage =
    "Fray Boxes — tap, open boxes, collect 41 frayers.\n"
    "\n"
    "usage:\n"
    "  fray [--save PATH] [--dev-keys]   play in a window\n"
    "  fray drive [OPTIONS] < SCRIPT     run the game headless, driven line by line from stdin\n"
    "  fray --help | --version\n"
    "\n"
    "  --save PATH   the save file (default $XDG_DATA_HOME/fray/save.db, else ~/.local/share/fray/save.db;\n"
    "                the driver keeps its store in memory unless given one)\n"
    "  --dev-keys    let the desktop shortcuts work: Delete erases the save, Left Control resets the\n"
    "                season pass, keypad 1 starts an automatic scroll\n"
    "  --frames N    quit after N drawn frames (for measuring start-up)\n"
    "drive options:\n"
    "  --seed N  --lang CODE  --dt SECONDS  --save PATH  --dev-keys\n";

// Builds the path without creating anything. A variable that is set but empty counts as unset, and
// with neither variable usable the save lands in the working directory. With HOME=/home/u alone
// the result is /home/u/.local/share/fray/save.db.
std::string DefaultSavePath() {
    namespace fs = std::filesystem;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return (fs::path(data) / "fray" / "save.db").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "fray" / "save.db").string();
    return "fray-save.db";
}

// Returns 2 for arguments that don't parse, with the reason and the usage on stderr so that stdout
// carries just the script's output; otherwise the exit code is the script's own result.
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
    // The lambda captures a null pointer by value and fills its own copy on the first shot, which
    // is why it is mutable; the local one stays null. Holding the manifest as a shared pointer
    // keeps it alive as long as the lambda. A renderer that did not come up is kept too, and later
    // shots ask its Ok again instead of making another.
    ShotRenderer shot = [manifest, offscreen](host::Runtime& runtime, const std::string& path) mutable {
        if (!offscreen) offscreen = std::make_shared<platform::sdl::Offscreen>(*manifest, runtime.GetServices().log);
        return offscreen->Ok() && offscreen->Shot(runtime, path);
    };
    Driver driver(*parsed.options, game::BuildScene, shot);
    return driver.RunScript(std::cin, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    // The word counts as a command in first place alone; anywhere later it is an unknown argument,
    // unless it is the value of an option.
    if (!args.empty() && args[0] == "drive") return Drive({args.begin() + 1, args.end()});

    platform::sdl::WindowOptions window;
    window.savePath = DefaultSavePath();
    // Arguments take effect from left to right, so a repeated option keeps its last value, and an
    // unknown argument ahead of --help ends the run with 2. An option that lacks its value, such
    // as a final --save, falls through to the unknown argument branch.
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (args[i] == "--version") {
            std::cout << "fray " FRAY_VERSION "\n";
            return 0;
        }
        if (args[i] == "--dev-keys") {
            window.devKeys = true;
        } else if (args[i] == "--frames" && i + 1 < args.size()) {
            // Text with no leading number becomes 0, and a negative count such as -5 is raised to
            // 0.
            window.exitAfterFrames = std::max(0, std::atoi(std::string(args[++i]).c_str()));
        } else if (args[i] == "--save" && i + 1 < args.size()) {
            window.savePath = std::string(args[++i]);
        } else {
            std::cerr << "fray: unknown argument '" << args[i] << "'\n" << kUsage;
            return 2;
        }
    }
    return platform::sdl::RunWindow(window);
}
