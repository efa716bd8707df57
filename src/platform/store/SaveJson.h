#pragma once

#include <string>
#include <string_view>

#include "platform/store/SaveReader.h"

// The save as readable JSON, for `fray save export` and `fray save import`:
//
//   {"format": "fray-save", "version": 1, "entries": [
//     {"key": "Local", "int": 2},
//     {"key": "RealJeton", "float": 18013.5},
//     {"key": "PlayerName", "string": "Вася"},
//     {"key": "broken", "float": null, "bits": "7fc00000"}]}
//
// Each entry keeps its type by the name of its value. Floats are written in the shortest form
// that reads back as the same float; one that is not a finite number is written as null with its
// 32-bit pattern. Text that is not valid UTF-8 (keys too) is written in hexadecimal instead
// ("keyHex", "stringHex"), so nothing is changed on the way out or back.
namespace platform::savejson {

std::string Write(const SaveRows& rows);

// Reads an export, checking all of it: anything else (not JSON, another program's file, a
// damaged export, a value of the wrong type) is refused with the reason, and `rows` is empty.
bool Read(std::string_view text, SaveRows& rows, std::string& error);

}  // namespace platform::savejson
