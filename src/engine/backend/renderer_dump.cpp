/*
 * Publishes the renderer choice as a state-dump provider. The lambda holds its own copies of the
 * three strings, so it stays valid after the caller's choice and driver are gone.
 */
#include <nlohmann/json.hpp>

#include "engine/backend/renderer_choice.h"
#include "engine/core/state_dump.h"

namespace sf {

namespace {
constexpr const char* kDumpName = "renderer";
}  // namespace

void registerRendererDump(const RendererChoice& choice, const std::string& driver) {
    StateDump::registerProvider(kDumpName, [mode = std::string(rendererModeName(choice.mode)), driver,
                                            reason = choice.reason] {
        return nlohmann::json{{"mode", mode}, {"driver", driver}, {"reason", reason}};
    });
}

void unregisterRendererDump() { StateDump::unregisterProvider(kDumpName); }

}  // namespace sf
