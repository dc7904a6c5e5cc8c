// The browser entry point: the page loads starfold.js, which calls this once the packed resources
// are in the module's file system. The browser runs every frame from here on.

#include "engine/backend/sdl_web_platform.h"
#include "game/app/app_delegate.h"
#include "game/app/launch_options.h"

int main() {
    // The canvas is made in the design's shape before the game launches.
    useStarfoldDesignSize();
    sf::WebRunConfig config;
    config.title = starfoldPlatform().title;
    AppDelegate app;
    // Does not return: main's locals stay alive while the browser calls the frames.
    sf::runInBrowser(app, config);
    return 0;
}
