/*
 * Keeps one list of missing paths for the whole process, with every access under the same mutex.
 */
#include "engine/render/missing_assets.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace sf {

namespace {
std::mutex g_mutex;
std::vector<std::string> g_paths;
}  // namespace

void MissingAssets::report(const std::string& kind, const std::string& path) {
    std::lock_guard lock(g_mutex);
    // Only the path is compared, so one already listed is ignored even under another kind. After
    // reset it prints again.
    if (std::find(g_paths.begin(), g_paths.end(), path) != g_paths.end()) {
        return;
    }
    g_paths.push_back(path);
    std::fprintf(stderr, "missing %s: %s\n", kind.c_str(), path.c_str());
}

int MissingAssets::count() {
    std::lock_guard lock(g_mutex);
    return static_cast<int>(g_paths.size());
}

std::vector<std::string> MissingAssets::paths() {
    std::lock_guard lock(g_mutex);
    // The copy is made while the lock is held.
    return g_paths;
}

void MissingAssets::reset() {
    std::lock_guard lock(g_mutex);
    g_paths.clear();
}

}  // namespace sf
