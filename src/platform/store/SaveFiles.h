#pragma once

#include <cstdint>
#include <optional>
#include <string>

// File moves and copies for the save and the files beside it. None of them ever replaces a file
// it was not asked to, and each says why it failed in `error`.
namespace platform::savefiles {

// Whether anything (a file, a folder, a dangling link) has this name.
bool Exists(const std::string& path);
enum class Presence { Missing, Present, Unknown };
// Missing only when the folder is there and the name is not; Unknown when the folder cannot be
// searched or a part of the path is not a folder (it may be back in a moment).
Presence Look(const std::string& path, std::string& error);
// A plain file, not a folder or a link.
bool IsRegularFile(const std::string& path);
// Which file a name stands for, to tell when another has taken its place.
struct FileId {
    uint64_t device = 0;
    uint64_t inode = 0;
    friend bool operator==(const FileId&, const FileId&) = default;
};
// None unless the name is a plain file (a link is not followed).
std::optional<FileId> IdOf(const std::string& path);
// Renames to a name that must not exist yet.
bool MoveWithoutReplacing(const std::string& from, const std::string& to, std::string& error);
// Copies a plain file to a name that must not exist yet, durably (written and synced before it
// returns); a half-made copy is removed.
bool CopyToNew(const std::string& from, const std::string& to, std::string& error);
// Makes renames and new names in the file's folder durable.
void SyncFolderOf(const std::string& path);

}  // namespace platform::savefiles
