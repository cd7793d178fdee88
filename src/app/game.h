#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/app.h"

namespace nest {

/// What a player or the driver may choose when starting the game.
struct GameOptions {
    std::filesystem::path dataDir;   // empty: the usual per-user folder
    std::filesystem::path serverDb;  // empty: server.db in the data folder
    std::uint64_t seed = 0;          // 0: a new seed each run
    std::optional<std::int64_t> startUtcTicks;
    int width = 540, height = 1170;
    bool window = true;
    bool drawing = true;
    bool audio = true;
    bool logToStderr = true;
};

/// The whole game: the engine with the game's scenes registered, started on the logo scene.
class Game {
public:
    explicit Game(const GameOptions& options);
    ~Game();

    App& GetApp() { return *app_; }
    const GameOptions& Options() const { return options_; }
    /// Runs the window until the player quits.
    int Run();

    /// The shipped data folder: beside an installed binary, else the source tree's.
    static std::filesystem::path ContentDir();

private:
    GameOptions options_;
    std::unique_ptr<App> app_;
};

}  // namespace nest
