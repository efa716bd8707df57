/*
 * Moves a whole save out to a JSON file and back, and loads one for other callers, each time
 * returning a status code with a message for refusals. Each operation opens the save through its
 * own SqliteBackend and goes on only if Usable accepts the outcome. Import parses the export in
 * full before it opens the save, then keeps a copy, and only then replaces the entries, so a bad
 * export or a failed copy stops it before anything is erased.
 */
#include "platform/store/SaveTransfer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/PrefStore.h"
#include "platform/store/Handles.h"
#include "platform/store/SaveFiles.h"
#include "platform/store/SaveJson.h"
#include "platform/store/SqliteBackend.h"

namespace platform::savetransfer {

namespace {

namespace fs = std::filesystem;
using Loaded = SqliteBackend::Loaded;

constexpr std::streamsize kMaxExportBytes = 64 << 20;

// Refuses what a command must not work on: a save another game has open, or one it cannot read.
int Usable(const SqliteBackend& backend, const std::string& savePath, std::string& message) {
    // A save that does not exist yet passes here; Export and Read refuse it themselves, while
    // Import goes on to fill it.
    switch (backend.Outcome()) {
    case Loaded::InUse:
        message = "the save " + savePath + " is open in the game; close the game first. Nothing was changed.";
        return kSaveInUse;
    case Loaded::NotLoaded:
        message = "cannot read the save " + savePath + ". Nothing was changed.";
        return kRefused;
    default:
        return kDone;
    }
}

// Compares the files themselves, so a link or another spelling of the path still matches. A path
// that cannot be looked up counts as different.
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

// Writes the whole text to a new file beside the target and renames it into place, so the
// target is either the old file or the whole new one.
bool WriteWhole(const std::string& file, const std::string& text, std::string& error) {
    // The process id keeps two running exports apart, and O_EXCL refuses a leftover file of that
    // name instead of writing into it.
    const std::string part = file + ".part-" + std::to_string(::getpid());
    UniqueFd fd(::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!fd) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = true;
    for (size_t done = 0; ok && done < text.size();) {
        // A write may take fewer bytes than asked, so the loop continues from what has been
        // written.
        ssize_t put = ::write(fd.Get(), text.data() + done, text.size() - done);
        ok = put > 0;
        if (ok) done += static_cast<size_t>(put);
    }
    // The data must reach the disk before the rename, or a power cut could leave the target's name
    // on an incomplete file.
    ok = ok && ::fsync(fd.Get()) == 0;
    if (!ok) error = std::strerror(errno);
    fd.Close();
    if (ok && std::rename(part.c_str(), file.c_str()) != 0) {
        error = std::strerror(errno);
        ok = false;
    }
    if (!ok) ::unlink(part.c_str());
    return ok;
}

// Counts up past names in use: with "-1" and "-2" present it returns "-3", so earlier copies are
// kept.
std::string FreeName(const std::string& base) {
    for (int n = 1;; ++n) {
        std::string candidate = base + "-" + std::to_string(n);
        if (!savefiles::Exists(candidate)) return candidate;
    }
}

}  // namespace

int Export(const std::string& savePath, const std::string& file, host::Log& log, std::string& message) {
    // The prefix test also covers names beside the save that may not exist yet, such as its
    // ".lock" or "-wal" file. It refuses "save.db.json" for "save.db" as well.
    if (SameFile(file, savePath) || file.rfind(savePath, 0) == 0) {
        message = "the export cannot go into the save's own files; name another file.";
        return kRefused;
    }
    SqliteBackend backend(savePath, &log);
    if (int status = Usable(backend, savePath, message); status != kDone) return status;
    if (backend.Outcome() == Loaded::New) {
        message = "there is no save at " + savePath + ".";
        return kRefused;
    }
    const SaveRows rows = backend.LoadAll();
    std::string error;
    if (!WriteWhole(file, savejson::Write(rows), error)) {
        message = "cannot write " + file + ": " + error + ".";
        return kRefused;
    }
    message = "exported " + std::to_string(rows.size()) + " entries of " + savePath + " to " + file + ".";
    return kDone;
}

int Read(const std::string& savePath, host::Log& log, SaveRows& rows, std::string& message) {
    SqliteBackend backend(savePath, &log);
    if (int status = Usable(backend, savePath, message); status != kDone) return status;
    if (backend.Outcome() == Loaded::New) {
        message = "there is no save at " + savePath + ".";
        return kRefused;
    }
    rows = backend.LoadAll();
    return kDone;
}

int Import(const std::string& file, const std::string& savePath, host::Log& log, std::string& message) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        message = "cannot read " + file + ". Nothing was changed.";
        return kRefused;
    }
    std::string text;
    // Asking for one byte more than the limit reveals a larger file: 67108864 bytes are accepted,
    // 67108865 are not.
    text.resize(static_cast<size_t>(kMaxExportBytes) + 1);
    in.read(text.data(), kMaxExportBytes + 1);
    text.resize(static_cast<size_t>(in.gcount()));
    SaveRows rows;
    std::string error;
    if (text.size() > static_cast<size_t>(kMaxExportBytes)) {
        error = "far too large";
    } else if (savejson::Read(text, rows, error)) {
        error.clear();
    }
    if (!error.empty()) {
        message = file + " is not a save export that can be read back (" + error + "). Nothing was changed.";
        return kRefused;
    }

    SqliteBackend backend(savePath, &log);
    if (int status = Usable(backend, savePath, message); status != kDone) return status;
    std::string kept;
    // A new save has nothing to keep, so no copy is made and the closing message mentions none.
    if (backend.Outcome() != Loaded::New) {
        kept = FreeName(savePath + ".before-import");
        if (!backend.KeepCopy(kept, error)) {
            message = "cannot keep a copy of the save as it is (" + error + "). Nothing was changed.";
            return kRefused;
        }
    }
    // Declared after the backend it points to, so it is destroyed first.
    host::PrefStore store(&backend, &log);
    // Erasing first makes the import a replacement: keys missing from the export do not survive.
    store.EraseAll();
    for (const auto& [key, value] : rows) store.Write(key, value);
    store.Sync();
    const std::string keptNote = kept.empty() ? "" : " The save as it was is kept as " + kept + ".";
    // Asked only after the sync, once the writes have been pushed to the backend. The message
    // names the kept copy on failure too, so the old save can still be found.
    if (backend.Failing()) {
        message = "cannot write the save " + savePath + "." + keptNote;
        return kRefused;
    }
    message = "imported " + std::to_string(rows.size()) + " entries into " + savePath + "." + keptNote;
    return kDone;
}

}  // namespace platform::savetransfer
