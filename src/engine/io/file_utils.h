#pragma once
// Where the game's files live: the read-only resource folder (pictures, sounds, tables) and the
// writable data folder (the save file).
//
// Resource root: the build's resource folder (the STARFOLD_RES_DIR macro), unless the
// environment variable STARFOLD_RES_DIR or setResourceRoot() names another one.
// Data folder: set by the command line (--data-dir); by default $XDG_DATA_HOME/<app>, else
// ~/.local/share/<app>, where <app> is the name the program gives with setAppName() (the working
// folder when it gives none). It is created on first use.
//
// Thread safety: every function may be called from any thread (texture workers resolve paths).

#include <optional>
#include <string>
#include <string_view>

namespace sf {

class FileUtils {
public:
    // The resource root without a trailing slash.
    static std::string resourceRoot();
    // Overrides the resource root; an empty path goes back to the environment or build default.
    static void setResourceRoot(std::string path);

    // The writable data folder without a trailing slash; created (with parents) when missing.
    static std::string dataDir();
    // The folder name of the default data folder ("mygame" -> ~/.local/share/mygame).
    static void setAppName(std::string name);
    // Overrides the data folder; an empty path goes back to the user's default.
    static void setDataDir(std::string path);
    // The data folder's path as dataDir() gives it, without creating it (for messages).
    static std::string dataDirPath();

    // The full path of a resource: an absolute path is kept, anything else is taken relative to
    // the resource root ("Config/word.plist" -> "<root>/Config/word.plist").
    static std::string resourcePath(std::string_view name);
    // Whether the resource (or absolute path) names an existing regular file.
    static bool exists(std::string_view name);
    // The whole content of a resource (or absolute path), or nothing when it cannot be read.
    static std::optional<std::string> readFile(std::string_view name);

    // Creates a folder and its parents; true when it exists afterwards.
    static bool makeDirs(const std::string& path);
};

}  // namespace sf
