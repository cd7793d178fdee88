/*
 * Finds the data folder, sets up the engine from the player's options and brings the game to its
 * first scene. The constructor does the start-up work in a fixed order, and Run then hands control
 * to the engine's loop.
 */
#include "app/game.h"

#include "app/content_check.h"
#include "app/scenes/scene_list.h"
#include "engine/core/scene.h"
#include "services/services.h"

namespace nest {

std::filesystem::path Game::ContentDir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Climbs from the binary's folder to its parent: /opt/game/bin/nestgrove gives
        // /opt/game/share/nestgrove.
        const auto installed = exe.parent_path().parent_path() / "share" / "nestgrove";
        if (std::filesystem::exists(installed / "sprites", ec)) return installed;
    }
    if (std::filesystem::exists(NEST_SOURCE_DATA_DIR, ec)) return NEST_SOURCE_DATA_DIR;
    return NEST_INSTALL_DATA_DIR;
}

Game::Game(const GameOptions& options) : options_(options) {
    AppOptions app;
    app.dataDir = options.dataDir;
    app.contentDir = ContentDir();
    app.seed = options.seed;
    app.startUtcTicks = options.startUtcTicks;
    app.width = options.width;
    app.height = options.height;
    app.window = options.window;
    // A window forces drawing on, even when the drawing option is false.
    app.drawing = options.drawing || options.window;
    app.audio = options.audio;
    app.logToStderr = options.logToStderr;
    app_ = std::make_unique<App>(app);
    Services::Start({.serverDb = options.serverDb});
    // Runs before any scene is registered; an exception here leaves the constructor.
    CheckContent(*app_);
    RegisterScenes(*app_);
    app_->GetScenes().Load(kLogoScene);
}

Game::~Game() = default;

int Game::Run() {
    return app_->RunLoop();
}

}  // namespace nest
