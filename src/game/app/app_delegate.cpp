#include "game/app/app_delegate.h"

#include <cstdio>
#include <memory>

#include "engine/core/director.h"
#include "engine/core/platform.h"
#include "engine/core/scene.h"
#include "engine/core/startup_trace.h"
#include "engine/io/file_utils.h"
#include "engine/render/texture_cache.h"
#include "game/app/audio.h"
#include "game/app/board_effects_app.h"
#include "game/app/launch_options.h"
#include "game/data/game_data.h"
#include "game/data/game_data_dump.h"
#include "game/data/saturating_add.h"
#include "game/data/word_list.h"
#include "game/frontend/front_end.h"
#include "game/pk/pk_screens.h"
#include "game/play/game_time_layer_install.h"
#include "game/play/play_interrupt.h"
#include "game/play/play_start.h"

int AppDelegate::s_startMode = 0;

void AppDelegate::setStartMode(int mode) { s_startMode = mode; }

namespace {

// The window the delegate makes when the entry point gave the engine none.
std::unique_ptr<sf::Platform>& ownedPlatform() {
    static std::unique_ptr<sf::Platform> platform;
    return platform;
}

// The table and word files that failed to load, joined for a message; empty when all loaded.
std::string damagedGameFiles(const GAMEDATA& data) {
    std::string files;
    for (const std::string& file : data.failedTables()) files += (files.empty() ? "" : ", ") + file;
    std::string error;
    if (!wordListUsable(error)) {
        std::fprintf(stderr, "words: Config/word.plist: %s\n", error.c_str());
        files += std::string(files.empty() ? "" : ", ") + "Config/word.plist";
    }
    return files;
}

// The app may be killed without another word once it is in the background or quitting: what was
// flushed must be on disk first.
void finishSaving() { GAMEDATA::getInstance()->store().waitIdle(); }

}  // namespace

AppDelegate::~AppDelegate() {
    sf::Director* director = sf::Director::getInstance();
    if (director->getPlatform() == ownedPlatform().get()) director->setPlatform(nullptr);
    ownedPlatform().reset();
}

bool AppDelegate::applicationDidFinishLaunching() {
    sf::Director* director = sf::Director::getInstance();

    useStarfoldDesignSize();
    // The view: a 480 x 800 window titled "Starfold" at zoom 1, unless the engine already has one.
    if (!director->getPlatform()) {
        sf::PlatformConfig config = starfoldPlatform();
        config.zoom = 1.0f;
        ownedPlatform() = sf::createWindowPlatform(config);
        if (!ownedPlatform()) {
            std::fprintf(stderr, "starfold: no window available; running without a display\n");
            ownedPlatform() = std::make_unique<sf::NullPlatform>();
        }
        director->setPlatform(ownedPlatform().get());
    }

    director->setAnimationInterval(1.0 / 60.0);
    // A screen left behind takes its pictures with it (the preloaded ones stay): memory holds
    // what two screens show, not every picture of the run.
    director->setSceneChangeHandler([] { sf::TextureCache::getInstance().removeUnusedTextures(); });

    // The player record: loads the save and the configuration tables on first use.
    GAMEDATA* data = GAMEDATA::getInstance();
    sf::StartupTrace::mark("record");
    // Without its tables or words the game would run on empty data and write that into the
    // player's save: it stops here, before anything is written, and says which file is bad.
    if (const std::string bad = damagedGameFiles(*data); !bad.empty()) {
        std::fprintf(stderr, "starfold: cannot start: damaged or missing game data: %s (%s); the save was not touched\n",
                     bad.c_str(), sf::FileUtils::resourcePath("Config").c_str());
        director->getPlatform()->showMessage(
            "Starfold", "Starfold cannot start: some of its game data is damaged or missing (" + bad +
                            ").\n\nYour progress is safe. Please reinstall the game.");
        return false;
    }
    registerPlayerRecordDump();

    // Sound: the one audio object, with every effect and both tracks preloaded; the boards reach
    // it through their effects interface.
    Audio::getInstance()->prepare();
    sf::StartupTrace::mark("sound");
    BoardEffects::install(&AppBoardEffects::instance());

    // The launch counter reads 1 during the very first run.
    data->setClientStartTime(saturatingAdd(data->getClientStartTime(), 1));

    // The hub and its time and PK screens are wired in before the first scene; games hand their
    // end back to the front end, also when started directly.
    installFrontEnd();
    installTimeMode();
    installPkScreens();
    if (s_startMode != 0 && startGameDirectly(s_startMode)) return true;
    // The boot scene loads the textures and then shows the title menu.
    director->runWithScene(MainMenuScene::create());
    sf::StartupTrace::mark("boot-scene");
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    sf::Director::getInstance()->stopAnimation();
    finishSaving();
}

void AppDelegate::applicationWillEnterForeground() { sf::Director::getInstance()->startAnimation(); }

void AppDelegate::applicationDidRegainFocus() {
    if (pauseGameInProgress()) {
        keepMusicPaused();
    } else {
        resumeHeldMusic();
    }
}

void AppDelegate::applicationWillTerminate() {
    keepGameOnQuit();
    finishSaving();
}
