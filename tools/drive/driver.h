#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/game.h"
#include "engine/core/life.h"
#include "engine/data/json.h"

namespace nest {

/// Runs the real game without a window, on a clock of its own, and plays it only as a player does:
/// through pointer events that go through the real hit-testing. One command in, one JSON reply out.
class Driver {
public:
    struct Options {
        std::filesystem::path dataDir;
        std::filesystem::path serverDb;
        std::uint64_t seed = 1;
        std::string now = "2027-03-01T12:00:00Z";
        glm::ivec2 size{540, 1170};
        /// Off: every tutorial counts as done whenever the main scene starts, for tests of what
        /// comes after them. On, those named in `doneTutorials` count as done. Either way the
        /// store's one-time introductions then count as seen.
        bool tutorials = true;
        std::vector<std::string> doneTutorials;
    };

    explicit Driver(const Options& options);
    ~Driver();

    /// Runs one command line and returns its reply.
    JsonValue Execute(const std::string& line);
    Game& GetGame() { return *game_; }
    App& GetApp() { return game_->GetApp(); }

    /// The frames and absences that commands are made of.
    void Wait(double seconds);
    void Away(double seconds);
    void Tap(glm::vec2 position);
    void Hold(glm::vec2 position, double seconds);
    void Drag(glm::vec2 from, glm::vec2 to);
    /// Where a target (a name from `look`, `tile:x,y`, or pixels `x,y`) is on the window.
    std::optional<glm::vec2> Locate(const std::string& target, std::string* error);
    /// What the player sees. Beside the scene, screens, texts, targets and balances: each piece's
    /// `wanted` mark and a generator's recharging clock (`charging`); the request cards
    /// (`requests`: `id`, `ready`, and per wanted piece `type`, `level`, `count`, `found`, `done`);
    /// the home's upgrade tags (`upgrades`: `target`, `name`, `price` as the tag reads it); the
    /// tutorial playing (`tutorial`, its save id) and its visible pointers (`pointers`: `drag`, `x`,
    /// `y`, `to_x`, `to_y` in window pixels).
    JsonValue Look();

private:
    JsonValue Shot(const std::string& file);
    JsonValue Frames(int count);
    JsonValue Monkey(int count);
    void Frame(bool draw = false);
    void SkipTutorials(bool all, std::vector<std::string> names);

    std::unique_ptr<Game> game_;
    Lifetime life_;
};

}  // namespace nest
