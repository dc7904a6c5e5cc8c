#pragma once
// XML property lists (the <plist version="1.0"> format): reading into sf::Value and writing back.
// Supported elements: dict, array, string, integer, real, true, false, date (kept as its text)
// and data (kept as the decoded bytes in a string).
// Bad input (unreadable file, broken XML, unknown element, a number that does not parse) gives
// nothing and one line on stderr naming the file and the fault; it never crashes.
// Thread safety: the functions hold no state; call them from any thread.

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/value.h"

namespace sf {

// Reads a property list from a resource (relative to the resource root) or an absolute path.
std::optional<Value> readPlist(std::string_view path);
// Parses property-list text; origin names the input in the error line. When error is given, the
// fault is stored there instead of being printed.
std::optional<Value> parsePlist(std::string_view text, std::string_view origin,
                                std::string* error = nullptr);

// The value as property-list XML text (null values are written as empty strings). False, with
// *error set, when a key or string holds text XML cannot carry.
bool plistToString(const Value& root, std::string& out, std::string* error = nullptr);
// Writes the value to a file atomically (temporary file, then rename); false, with one stderr
// line, on failure or on text XML cannot carry.
bool writePlist(const Value& root, const std::string& path);

}  // namespace sf
