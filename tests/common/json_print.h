#pragma once
// How a JSON value reads in a failed expectation: one line of JSON text. Without it the test
// framework prints a value element by element and every suite that compares dumps pays to
// compile that printer again; with it the printing is compiled once, here.

#include <iosfwd>

#include <nlohmann/json_fwd.hpp>

// Found by argument-dependent lookup, so it must sit in the library's own namespace.
namespace nlohmann {
void PrintTo(const json& value, std::ostream* out);
}  // namespace nlohmann
