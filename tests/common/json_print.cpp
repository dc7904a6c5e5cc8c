/*
 * Prints a JSON value as compact text on one line.
 */
#include "common/json_print.h"

#include <ostream>

#include <nlohmann/json.hpp>

namespace nlohmann {

void PrintTo(const json& value, std::ostream* out) { *out << value.dump(); }

}  // namespace nlohmann
