#pragma once

#include <string>
#include <string_view>

namespace host {
class Log;
class PrefStore;
}  // namespace host

namespace game {

// Checks what a launch has just loaded, before any controller reads it. A float that is not a
// number, infinite or beyond a trillion either way can only come from a damaged save or a foreign
// tool, and would stay on screen for good (or overflow into an infinity when summed) and block
// every purchase it is compared with; it becomes the key's default
// (what its absence would have made of it, or what the rest of the save says it must be), with
// a log line. A name longer than the editor lets anyone type is cut to that length.
//
// Runs once per launch, when the scene is built; the corrected values are saved with the next
// flush, like any other change.
void CheckSavedValues(host::PrefStore& store, host::Log* log);

// The first `limit` code points of a UTF-8 text, cut on a character boundary.
std::string_view FirstCodePoints(std::string_view text, size_t limit);

}  // namespace game
