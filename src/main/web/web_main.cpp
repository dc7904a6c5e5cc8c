// The browser entry point: the page loads starfold.js, which calls this once the packed resources
// are in the module's file system. The browser runs every frame from here on.

#include "engine/backend/sdl_web_platform.h"
#include "game/app/app_delegate.h"

int main() {
    AppDelegate app;
    // Does not return: main's locals stay alive while the browser calls the frames.
    sf::runInBrowser(app);
    return 0;
}
