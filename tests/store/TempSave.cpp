/*
 * Backs the save tests with a scratch folder that SetUp empties before a case and TearDown deletes
 * after it, plus helpers that read, overwrite and compare whole files as raw bytes.
 */
#include "TempSave.h"

#include <unistd.h>

#include <cctype>
#include <fstream>
#include <iterator>

namespace store_testing {

platform::SqliteOptions Quick() {
    platform::SqliteOptions options;
    options.loadRetrySeconds = 0.3;
    options.lockWaitSeconds = 0.1;
    return options;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that can't be opened reads as an empty string, the same as an empty file.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "contents differ: " << actual.size() << " bytes, expected "
                                         << expected.size();
}

size_t CountContaining(const std::vector<std::string>& lines, std::string_view word) {
    size_t count = 0;
    // Adds one per matching line, however often the word occurs in it.
    for (const std::string& line : lines) count += line.find(word) != std::string::npos;
    return count;
}

uint32_t BigEndian32(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    // The cast stops bytes from 0x80 up sign-extending over the higher bits; 00 00 10 00 gives
    // 4096. The caller must ensure at + 4 fits within bytes.
    for (size_t n = 0; n < 4; ++n) v = (v << 8) | static_cast<unsigned char>(bytes[at + n]);
    return v;
}

void TempSaveTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    // Parameterised tests have '/' in their names, which would otherwise nest folders.
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    root = fs::temp_directory_path() / ("fray_save_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(root);
    fs::create_directories(root);
    save = root / "save.db";
}

void TempSaveTest::TearDown() { fs::remove_all(root); }

}  // namespace store_testing
