#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace nest {

class App;
class TaskListDb;
struct LevelUpData;
struct StartBoard;

/// The rules the main task lists must keep with the rest of the design, beyond what the task file's
/// reader checks on its own.
namespace task_rules {

/// Every wanted and paid piece is a catalogue kind at one of its levels; a task of list N asks only
/// for chains whose generator lies on the start board (clouds included), is paid by the age-up of a
/// level before N, or by one of the task's own prerequisites, near or far; list 1 has "baby2_35" and,
/// after it, a task that wants `CoolerItemRare` level 2. `hasText`, when given, must know every
/// task's title key. Throws "path: field: reason", `path` naming the task file.
void Check(const TaskListDb& tasks, const std::vector<LevelUpData>& levels, const StartBoard& board,
           const std::filesystem::path& path, const std::function<bool(std::string_view)>& hasText = {});

/// Checks the game's own task lists against its catalogue, levels and start board.
void CheckContent(App& app);

}  // namespace task_rules
}  // namespace nest
