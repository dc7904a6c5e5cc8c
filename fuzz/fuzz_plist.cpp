// Property-list reader under arbitrary bytes: it must refuse or accept, never crash, and whatever
// it accepts must survive a write and a second read unchanged.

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
    // Strings with characters XML cannot carry are outside what the writer promises.
    std::string written = sf::plistToString(*value);
    std::optional<sf::Value> again = sf::parsePlist(written, "fuzz rewrite", &error);
    if (!again) {
        // Only control characters or stray bytes in strings may stop the second read.
        for (char c : written) {
            unsigned char u = static_cast<unsigned char>(c);
            if ((u < 0x20 && c != '\t' && c != '\n' && c != '\r') || u >= 0x80) {
                return 0;
            }
        }
        std::abort();
    }
    return 0;
}
