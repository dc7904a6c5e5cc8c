#pragma once
// One tally of asset files the game asked for and did not find (textures, frame lists, fonts,
// sounds). Each distinct path prints one line on stderr the first time; the state dump shows the
// count so a journey that asks for a file the resource folder lacks fails loudly.
// Thread safety: every function may be called from any thread.

#include <string>
#include <vector>

namespace sf {

class MissingAssets {
public:
    // kind: "texture", "sound", "font", "frames"...; path as the game named it.
    static void report(const std::string& kind, const std::string& path);
    static int count();
    static std::vector<std::string> paths();
    static void reset();
    // Adds "assets" to the state dump: {"missing": count, "missingFiles": [...], "textures": n}.
    // The SDL platforms call it; other runs may too. Main thread.
    static void registerDumpProvider();
};

}  // namespace sf
