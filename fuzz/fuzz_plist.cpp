// Property-list reader under arbitrary bytes: it must refuse or accept, never crash, and whatever
// it accepts and the writer takes must read again after the write.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/io/plist.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::optional<sf::Value> value = sf::parsePlist(text, "fuzz", &error);
    if (!value) {
        return 0;
    }
    // The writer refuses strings XML cannot carry; whatever it does write must read again.
    std::string written;
    if (!sf::plistToString(*value, written, &error)) {
        return 0;
    }
    if (!sf::parsePlist(written, "fuzz rewrite", &error)) {
        std::abort();
    }
    return 0;
}
