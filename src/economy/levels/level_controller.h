#pragma once

#include <memory>
#include <vector>

#include "economy/levels/level_up_data.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "foundation/framework/singleton.h"

namespace nest {

class App;

/// The player's progress through the story: the per-level design data, the queries on the current
/// level (index = `PlayerData.CurrentTaskListId`) and the age-up into the next one.
class LevelController : public Singleton<LevelController> {
public:
    static constexpr const char* kLevelsPath = "levels/levels.json";
    /// The home buttons go off at once, the home age meter this much later.
    static constexpr float kHideAgeMeterDelay = 0.25f;
    /// Into the new-room routine: the iris is closed by then.
    static constexpr float kIrisClosedSeconds = 0.5f;
    static constexpr float kCameraBackSeconds = 0.5f;
    static constexpr float kOfferDelay = 0.25f;

    /// Raised once per age-up, after the index has advanced and the new task list is in place.
    Event<> OnLevelUp;

    /// Every level in index order, read from `levels/levels.json` on first use and kept by the app.
    static std::vector<LevelUpData>& Data();
    /// Reads and checks a levels file: at least one level, `Level` = index + 1, ages rising, every
    /// reward a catalogue piece. Throws naming the path, the field and the reason.
    static std::vector<LevelUpData> Load(App& app);

    static int GetAge();
    static int GetLevel();
    static int GetListAge(int id);
    static const LevelUpData& GetData(int level);
    static int GetAllAges();
    /// The age of the next level; -1 on the last.
    static int GetNextAge();
    static bool NewLevelAvailable();
    /// Every upgrade of the loaded main room is bought. Always false on the event board, whose room
    /// is not the one the main save's purchases belong to.
    static bool CanLevelUp();
    /// Bought upgrades of the room shown, 0 to 1; 0 for a room without upgrades.
    static float GetCompletedPercent();

    /// Finishes the current level: pays its rewards, moves to the next index and task list, raises
    /// `OnLevelUp` and loads the next room. Nothing on the last level.
    void LevelUp();
    /// The age-up sequence has begun: home buttons off, the home age meter hidden shortly after.
    void StartLevelUp();
    /// Drops every listener of `OnLevelUp` (before a scene change).
    void ResetDelegate() { OnLevelUp.Clear(); }

private:
    static Routine<> HideAgeMeterLater();
    static Routine<> NewRoom(std::shared_ptr<const nest::DialogData> dialog);
};

}  // namespace nest
