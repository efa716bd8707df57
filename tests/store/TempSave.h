#pragma once

// What the save tests share: a folder of each case's own to keep a save in, and a run of the
// game's store over a save file there.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/Log.h"
#include "host/PrefStore.h"
#include "platform/store/SqliteBackend.h"

namespace store_testing {

namespace fs = std::filesystem;

// Waits are short here: a test has no game closing in the background.
platform::SqliteOptions Quick();

// One run of the game over the save file: the backend and the store the runtime would build.
struct Session {
    Session(const fs::path& path, host::Log* log, platform::SqliteOptions options = Quick())
        : backend(path.string(), log, options), store(&backend, log) {}
    platform::SqliteBackend backend;
    host::PrefStore store;
};

std::string ReadBytes(const fs::path& path);
void WriteBytes(const fs::path& path, const std::string& bytes);
// Compares file contents without printing kilobytes of bytes on failure.
::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected);
size_t CountContaining(const std::vector<std::string>& lines, std::string_view word);
// The big-endian number of four bytes at `at`, as SQLite writes its headers' fields.
uint32_t BigEndian32(const std::string& bytes, size_t at);

// A case with a fresh, empty folder `root` of its own (named by the process, the suite and the
// case, so cases run side by side never meet), removed after it; `save` is the save file in it.
class TempSaveTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Where the backend sets a damaged save aside, and its rotating backups.
    fs::path Aside(int n) const { return save.string() + ".damaged-" + std::to_string(n); }
    fs::path Backup(int n) const { return save.string() + ".backup-" + std::to_string(n); }

    fs::path root;
    fs::path save;
};

}  // namespace store_testing
