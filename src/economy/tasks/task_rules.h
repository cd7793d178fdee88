#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "foundation/records/merge_type.h"

namespace nest {

class App;
class TaskListDb;
struct LevelUpData;
struct StartBoard;

/// The rules the main task lists must keep with the rest of the design, beyond what the task file's
/// reader checks on its own.
namespace task_rules {

/// The piece exists: a catalogue kind, at one of its levels.
bool InCatalogue(MergeType type, int level);

/// Every wanted and paid piece is a catalogue kind at one of its levels; a task of list N asks only
/// for chains whose generator lies on the start board (clouds included), is paid by the age-up of a
/// level before N, or by one of the task's own prerequisites, near or far; list 1 has "baby2_35" and,
/// after it, a task that wants `CoolerItemRare` level 2. List 0 carries the opening tutorials: its
/// first task is open from the start, wants one piece and pays nothing that starts a tutorial; later
/// tasks, one after another, pay the tutorial chest tagged "tut_1", the one tagged "tut_2", coins, a
/// wooden chest and energy as their last rewards; "baby_11" follows neither the first task nor one
/// that pays such a piece. Only the tutorial chest is tagged "tut_1" or "tut_2", and it always is.
/// `hasText`, when given, must know every
/// task's title key. Throws "path: field: reason", `path` naming the task file.
void Check(const TaskListDb& tasks, const std::vector<LevelUpData>& levels, const StartBoard& board,
           const std::filesystem::path& path, const std::function<bool(std::string_view)>& hasText = {});

/// Checks the game's own task lists against its catalogue, levels and start board.
void CheckContent(App& app);

}  // namespace task_rules
}  // namespace nest
