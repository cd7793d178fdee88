#pragma once

#include <string>
#include <vector>

namespace nest {

struct PlayerData;

/// Lists the registered tutorials named in `names` (all of them when it is null) as complete in
/// `save`, or marks their records so: a player who has seen them.
void CountTutorialsDone(PlayerData& save, const std::vector<std::string>* names);

}  // namespace nest
