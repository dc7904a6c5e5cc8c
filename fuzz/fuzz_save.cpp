// Save-file reader under arbitrary bytes: it must refuse or accept, never crash, and whatever it
// accepts must be written back and read again as the very same values.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/io/key_value_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto entries = sf::KeyValueStore::parse(bytes);
    if (!entries) {
        return 0;
    }
    auto again = sf::KeyValueStore::parse(sf::KeyValueStore::serialize(*entries));
    if (!again || *again != *entries) {
        std::abort();
    }
    return 0;
}
