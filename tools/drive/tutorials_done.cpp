#include "tools/drive/tutorials_done.h"

#include <algorithm>
#include <memory>

#include "foundation/persistence/player_data.h"
#include "tutorials/controller/tutorial_registry.h"

namespace nest {

void CountTutorialsDone(PlayerData& save, const std::vector<std::string>* names) {
    auto& saved = save.TutorialSaveDatas;
    for (const TutorialSequenceRecord& seq : tutorial_registry::Main().Sequences) {
        if (names && std::find(names->begin(), names->end(), seq.Name) == names->end()) continue;
        // A record the game keeps as not done (a lesson whose outcome the save lacks) counts as done too.
        bool listed = false;
        for (const auto& record : saved)
            if (record && record->TutorialSequenceId == seq.Name) {
                record->IsComplete = true;
                listed = true;
            }
        if (!listed)
            saved.push_back(std::make_shared<TutorialSequenceSaveData>(
                TutorialSequenceSaveData{.TutorialSequenceId = seq.Name, .IsComplete = true}));
    }
}

}  // namespace nest
