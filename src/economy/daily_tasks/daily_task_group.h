#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/record.h"
#include "foundation/records/daily_task_data.h"

namespace nest {

class TreasureData;
struct TaskData;

/// The pools of the day's five requests and of the bonus request (data/tasks/daily.json), one pool
/// for each task of the day, and the content table that pays end-game bonuses.
class DailyTaskGroup {
public:
    static constexpr const char* kPath = "tasks/daily.json";
    static constexpr int kTasksPerDay = 5;
    /// The entries offered to a player without the first generator on the board.
    static constexpr int kEarlyEntries = 4;
    /// A request is raised by one level past each of these ages and never beyond the top level.
    static constexpr int kFirstBumpAge = 12;
    static constexpr int kSecondBumpAge = 27;
    static constexpr int kMaxRequestLevel = 7;

    std::vector<DailyTaskData> Task1;
    std::vector<DailyTaskData> Task2;
    std::vector<DailyTaskData> Task3;
    std::vector<DailyTaskData> Task4;
    std::vector<DailyTaskData> Task5;
    /// The id of the loot table (board/chests.json) that pays end-game bonuses.
    std::string BonusTaskRewards;

    NEST_RECORD(Task1, Task2, Task3, Task4, Task5, BonusTaskRewards)

    /// The request of the day's task number `level` (0-based): `data` again when it is a saved task,
    /// else a fresh draw from that task's pool, saved at once.
    TaskData GetDailyTask(int level, const DailyTaskData& data) const;
    /// One entry of `tasks`: among the first four while the first generator is missing from the board,
    /// else one whose generator is on the board.
    static DailyTaskData GetRandom(const std::vector<DailyTaskData>& tasks);
    /// A one-piece request named `name`, drawn from pool `level` (0 for `Task1` … 4 for `Task5`).
    TaskData GetBonusTask(int level, const std::string& name) const;
    /// Pool `index` (0 for `Task1` … 4 for `Task5`).
    const std::vector<DailyTaskData>& Pool(int index) const;
    /// The content table named by `BonusTaskRewards`.
    const TreasureData& BonusRewards() const;

    /// The level a pool entry of `level` asks for at the current age.
    static int RequestLevel(int level);

    /// This run's pools, read on first use. Throws `RecordError` naming the path, the field and the
    /// reason when the file is missing or wrong.
    static const DailyTaskGroup& Get();
    /// Reads and checks a text against the catalogue: five pools of four entries or more, of levels 1
    /// to 7, of chains that reach level 7, each pool with an entry of the first generator's; and a
    /// known loot table. `path` serves in messages.
    static DailyTaskGroup Parse(std::string_view text, std::string_view path);
};

}  // namespace nest
