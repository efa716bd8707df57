// The driver's command reader: every line of a script, as `fray drive` reads it from stdin, on the
// small scene of the driver's own tests. Sanitizers catch bad reads and runaway recursion; the
// check catches a line that neither runs nor says why it did not.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "TestScene.h"
#include "platform/headless/Driver.h"
#include "platform/headless/ScriptText.h"

namespace {

// Time only costs the fuzzer: frames beyond a few seconds' worth per input are left out rather
// than let one input stall the search (or trip its timeout under the sanitizers).
constexpr double kFramesPerInput = 600;

// The frames a line asks for: `frames N`, or `wait S` at the default 60 a second; 0 for others.
double FramesAsked(std::string_view line) {
    std::string_view rest = line;
    const std::string_view word = platform::headless::text::TakeWord(rest);
    if (word != "frames" && word != "wait") return 0;
    const std::string number(platform::headless::text::Trim(rest));
    const double amount = std::strtod(number.c_str(), nullptr);
    return word == "frames" ? amount : amount * 60;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::headless::HeadlessOptions options;
    options.assetDir = "";
    platform::headless::Driver driver(options, drivertest::BuildTestScene);
    std::string_view script(reinterpret_cast<const char*>(data), size);
    double frames = 0;
    for (int lines = 0; lines < 200 && !script.empty(); ++lines) {
        const size_t end = script.find('\n');
        const std::string_view line = script.substr(0, end);
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
        const double asked = FramesAsked(line);
        if (!(asked <= kFramesPerInput - frames)) continue;
        frames += std::max(asked, 0.0);
        const platform::headless::Result result = driver.Execute(std::string(line));
        if (result.outcome == platform::headless::Result::Outcome::Malformed && result.output.rfind("ERROR ", 0) != 0)
            std::abort();
    }
    return 0;
}
