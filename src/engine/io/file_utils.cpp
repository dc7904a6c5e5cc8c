/*
 * Works out where resources and saved data live and offers basic file access on top of that.
 * Overrides, environment variables and built-in defaults are tried in that order, at each call, so
 * a changed setting takes effect on the next lookup. The overrides and the program name are shared
 * strings guarded by one mutex, while disk access happens outside it. Reading and testing files
 * both go through the same path rule for resources.
 */
#include "engine/io/file_utils.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <sys/stat.h>

#ifndef STARFOLD_RES_DIR
// A relative fallback: without the build's macro, resources are looked for under the working
// folder.
#define STARFOLD_RES_DIR "res"
#endif

namespace sf {
namespace {

// Guards the three strings below. It is not recursive, so code that holds it must not call a
// function that locks it again, such as resourceRoot().
std::mutex g_mutex;
std::string g_resourceOverride;
std::string g_dataOverride;
std::string g_appName;

// "/data//" becomes "/data", while "/" keeps its only slash because it would otherwise turn into
// an empty path.
std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

// Callers hold g_mutex.
std::string defaultDataDir() {
    // A program that never named itself keeps its files in the working folder.
    if (g_appName.empty()) {
        return ".";
    }
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored and HOME is tried instead. With "/d" and the name
    // "mygame" the result is "/d/mygame".
    if (xdg != nullptr && xdg[0] == '/') {
        return std::string(xdg) + "/" + g_appName;
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return std::string(home) + "/.local/share/" + g_appName;
    }
    // No home at all (a bare service account): keep the save beside the working folder.
    return "." + g_appName;
}

}  // namespace

std::string FileUtils::resourceRoot() {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_resourceOverride.empty()) {
        return g_resourceOverride;
    }
    const char* env = std::getenv("STARFOLD_RES_DIR");
    if (env != nullptr && env[0] != '\0') {
        return withoutTrailingSlash(env);
    }
    return withoutTrailingSlash(STARFOLD_RES_DIR);
}

void FileUtils::setResourceRoot(std::string path) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_resourceOverride = path.empty() ? std::string() : withoutTrailingSlash(std::move(path));
}

std::string FileUtils::dataDir() {
    std::string dir;
    {
        // The lock ends with this block, so other threads need not wait while the folders are
        // created.
        std::lock_guard<std::mutex> lock(g_mutex);
        dir = g_dataOverride.empty() ? defaultDataDir() : g_dataOverride;
    }
    makeDirs(dir);
    return dir;
}

std::string FileUtils::dataDirPath() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_dataOverride.empty() ? defaultDataDir() : g_dataOverride;
}

void FileUtils::setDataDir(std::string path) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_dataOverride = path.empty() ? std::string() : withoutTrailingSlash(std::move(path));
}

std::string FileUtils::resourcePath(std::string_view name) {
    if (!name.empty() && name.front() == '/') {
        return std::string(name);
    }
    return resourceRoot() + "/" + std::string(name);
}

bool FileUtils::exists(std::string_view name) {
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file counts, and a folder does not.
    return ::stat(resourcePath(name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::string> FileUtils::readFile(std::string_view name) {
    std::string path = resourcePath(name);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream out;
    out << in.rdbuf();
    // An empty file sets the fail bit on out, not on in, so it comes back as an empty string
    // rather than as nothing.
    if (in.bad()) {
        return std::nullopt;
    }
    return std::move(out).str();
}

bool FileUtils::makeDirs(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    std::size_t pos = 0;
    while (pos != std::string::npos) {
        // Searching from pos + 1 steps over a leading slash: "/a/b" creates "/a" and then, once no
        // slash is left, the whole "/a/b".
        pos = path.find('/', pos + 1);
        std::string part = path.substr(0, pos);
        if (part.empty()) {
            continue;
        }
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
            return false;
        }
    }
    // EEXIST above may also mean that a plain file has the name, so the final answer comes from
    // checking that the path is a folder.
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void FileUtils::setAppName(std::string name) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_appName = std::move(name);
}

}  // namespace sf
