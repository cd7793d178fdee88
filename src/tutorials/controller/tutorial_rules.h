#pragma once

#include <functional>
#include <string_view>

namespace nest {

class App;
class TaskListDb;
struct StartBoard;
struct TutorialSequenceList;

/// The rules the tutorial registry must keep with the opening flow and the first task list,
/// beyond what the registry's reader checks on its own.
namespace tutorial_rules {

/// The first sequence is the first merge and a prerequisite of every other; exactly one sequence has
/// `SequentialStep` 7; the go-to-home waits for the coin sequence and nobody waits for it, nor for a
/// sequence that may never complete (first renovation, item info, energy refill, item shop,
/// vacation and those a reward starts), except go-to-home for the coins; the first merge forces two
/// catalogue pieces, the second with an equal partner on the board, and their merge, level 2 at most,
/// is what the first task wants. `hasText`, when given, must know every dialog sentence. Throws
/// "path: field: reason".
void Check(const TutorialSequenceList& registry, const TaskListDb& tasks, const StartBoard& board,
           std::string_view path, const std::function<bool(std::string_view)>& hasText = {});

/// Checks the main scene's registry against the game's task lists and start board.
void CheckContent(App& app);

}  // namespace tutorial_rules
}  // namespace nest
