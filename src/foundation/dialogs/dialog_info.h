#pragma once

#include <string>
#include <vector>

#include "engine/data/record.h"
#include "foundation/scenes/game_scenes.h"

namespace nest {

/// One entry of a story dialog: the set it plays in, where its window sits and its sentences.
struct DialogInfo {
    enum class Position { Bottom = 0, Top = 1 };

    GameScenes scene = GameScenes::Home;
    Position position = Position::Bottom;
    /// Localization keys, shown one after another; an entry may have none.
    std::vector<std::string> sentences;

    NEST_RECORD(scene, position, sentences)
};

}  // namespace nest
