// Prints the game's number formats for a fixed sweep of floats. tools/test runs it natively and
// in the browser's build (under node) and compares: the browser's standard library has no
// floating-point std::to_chars, so its numbers come from another path that must agree.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "host/NumberFormat.h"

int main() {
    const float chosen[] = {0.0f,        -0.0f, 1.0f,  0.1f,       1.5f,  2.5f,   0.5f,       12.0f,    9999999.0f,
                            10000000.0f, 1e-5f, 5e-5f, 123456.75f, 1e30f, -3.25f, 160.13318f, 0.00015f, 99999.995f};
    auto print = [](float v) {
        std::printf("%s|%s|%s\n", host::FormatGeneral(v).c_str(), host::FormatFixed4(v).c_str(),
                    host::FormatShortest(v).c_str());
    };
    for (float v : chosen) print(v);
    uint32_t bits = 12345;
    for (int i = 0; i < 100000; ++i) {
        bits ^= bits << 13;
        bits ^= bits >> 17;
        bits ^= bits << 5;
        float v = 0;
        std::memcpy(&v, &bits, sizeof v);
        print(v);
        print(static_cast<float>(bits % 2000000) / 100.0f);  // the game's everyday amounts
    }
}
