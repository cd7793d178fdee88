#pragma once

#include <memory>
#include <vector>

#include "economy/tasks/task_data.h"
#include "engine/data/record.h"
#include "foundation/dialogs/dialog_data.h"

namespace nest {

/// One level of the player's life (design data, one entry of `levels/levels.json`): the gate number
/// features unlock at, the age shown, and what the age-up into the next level pays and tells.
///
/// The file is `{"Levels": [ ... ]}`, one object per level index in order:
///
///     {"Level": 1, "Age": 0,
///      "Rewards": [{"RewardType": 101, "RewardLevel": 0, "Tag": ""}],
///      "GivePuzzlePiece": false,
///      "DialogData": {"dialog": [{"scene": 0, "position": 0, "sentences": ["AGEUP_0_1"]}]}}
///
/// `Level` is the index + 1; ages rise with the index. `RewardType` is the kind's number and
/// `RewardLevel` 0-based, both present in the catalogue; the age-up view shows the first three
/// rewards, every one is paid. `DialogData` (may be left out or null) plays after the next room loads:
/// each entry names the set it plays in and has sentences, which are text keys.
struct LevelUpData {
    int Level = 0;
    int Age = 0;
    std::vector<TaskReward> Rewards;
    bool GivePuzzlePiece = false;
    std::shared_ptr<nest::DialogData> DialogData;

    NEST_RECORD(Level, Age, Rewards, GivePuzzlePiece, DialogData)
};

/// The whole file.
struct LevelUpDb {
    std::vector<LevelUpData> Levels;

    NEST_RECORD(Levels)
};

}  // namespace nest
