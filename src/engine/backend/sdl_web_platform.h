#pragma once
// The browser platform (WebAssembly through emscripten): SDL draws into the page's canvas, the
// browser calls every frame, and the save lives in IndexedDB. See sdl_web_platform.cpp for its
// limits. Only the web build compiles it.

#include <string>

namespace sf {

class Application;

struct WebRunConfig {
    // Folder of the packed resources inside the module's file system.
    std::string resourceDir = "/res";
    // Folder of the save, kept in IndexedDB between visits.
    std::string dataDir = "/data";
    // The page's title while the game runs; empty leaves it as the page set it.
    std::string title;
};

// Mounts the data folder, waits (without blocking) until the stored save is read back, launches
// the application on the browser's frame callback and runs it there.
// Does not return: the browser owns the loop from here, and the caller's locals stay alive.
void runInBrowser(Application& app, const WebRunConfig& config = {});

}  // namespace sf
