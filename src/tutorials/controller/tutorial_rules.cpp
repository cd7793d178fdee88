/*
 * Holds a parsed registry against the opening flow, the first task and the start board, and throws
 * at the first rule that is broken. `Check` goes through the sequences once for the rules that
 * concern each of them, then turns to the go-to-home sequence, and last to the spawns forced by
 * the first merge. The order matters, since later steps index and dereference what earlier steps
 * have proved to exist. `CheckContent` runs the same rules on the game's own data.
 */
#include "tutorials/controller/tutorial_rules.h"

#include <algorithm>
#include <set>
#include <string>

#include <fmt/format.h>

#include "board/grid/start_board.h"
#include "economy/tasks/task_list_db.h"
#include "economy/tasks/task_rules.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "foundation/design/design_file.h"
#include "tutorials/controller/tutorial_registry.h"
#include "tutorials/controller/tutorial_sequence_record.h"

namespace nest::tutorial_rules {

namespace {

// These are class names, compared with `Class` and never with `Name`, so a record may be renamed
// freely. They have to match the keys of the builder table in the registry, as do the entries of
// `kMayStayIncomplete`.
constexpr const char* kFirstMerge = "TutorialSequenceMerge";
constexpr const char* kGoToHome = "TutorialSequenceGoToMeta";
constexpr const char* kCoin = "TutorialSequenceCoin";
/// The go-to-home's place in the opening flow, which analytics reports.
constexpr int kGoToHomeStep = 7;
/// The first merge scripts two generator taps.
constexpr std::size_t kForcedSpawns = 2;
/// The first task's piece is made in the opening minute.
constexpr int kMostFirstTaskLevel = 2;
/// Sequences whose trigger may never come, or may pass while another plays: waiting for one of
/// them could hold a sequence back for good.
const std::set<std::string, std::less<>> kMayStayIncomplete = {
    "TutorialSequenceReward",      "TutorialSequenceItemInfo",   "TutorialSequenceEnergyRefill",
    "TutorialFlashSale",           "TutorialSequenceVacation",   "TutorialSequenceUnlockedChest",
    "TutorialSequenceLockedChest", "TutorialSequenceMergeChest", kCoin,
};

// Looks at direct prerequisites only. If C waits for B and B waits for the first merge, C must
// still list the first merge itself.
bool Waits(const TutorialSequenceRecord& seq, const std::string& name) {
    return std::find(seq.Prerequisites.begin(), seq.Prerequisites.end(), name) != seq.Prerequisites.end();
}

/// The piece the second forced spawn merges with: the first spawn, or one the start board offers.
bool HasEqualPartner(const GeneratorSpawnData& spawn, const GeneratorSpawnData& before,
                     const StartBoard& board) {
    // The first forced spawn can be the partner: two spawns of the same type and level satisfy the
    // rule whatever the board holds. Otherwise a board piece must match in both, and it counts
    // only when unlocked or in a web; any other lock state rules it out.
    if (before.Type == spawn.Type && before.Level == spawn.Level) return true;
    return std::any_of(board.Data.begin(), board.Data.end(), [&](const BoardFillData& piece) {
        return piece.Item == spawn.Type && piece.Level == spawn.Level &&
               (piece.Locked == LockState::None || piece.Locked == LockState::Web);
    });
}

}  // namespace

void Check(const TutorialSequenceList& registry, const TaskListDb& tasks, const StartBoard& board,
           std::string_view path, const std::function<bool(std::string_view)>& hasText) {
    // `design_file::Fail` throws, so the code after each check may rely on the condition that was
    // tested.
    const auto fail = [path](const std::string& field, const std::string& reason) {
        design_file::Fail(path, field, reason);
    };
    const std::vector<TutorialSequenceRecord>& all = registry.Sequences;
    // The emptiness test has to stay on the left, as `front()` on an empty vector is undefined.
    if (all.empty() || all.front().Class != kFirstMerge)
        fail("Sequences[0].Class", fmt::format("the first sequence is the first merge, {}", kFirstMerge));
    const TutorialSequenceRecord& first = all.front();

    std::size_t atStep = 0;
    const TutorialSequenceRecord* goToHome = nullptr;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const TutorialSequenceRecord& seq = all[i];
        const std::string at = fmt::format("Sequences[{}]", i);
        // The comparison adds 0 or 1, so the total shows a missing step as well as a repeated one;
        // both are refused after the loop.
        atStep += seq.SequentialStep == kGoToHomeStep;
        if (seq.Class == kGoToHome) goToHome = &seq;
        // Index 0 is left out because it is the first merge, which cannot wait for itself.
        if (i > 0 && !Waits(seq, first.Name))
            fail(at + ".Prerequisites",
                 fmt::format("every sequence waits for the first merge \"{}\"", first.Name));
        for (std::size_t p = 0; p < seq.Prerequisites.size(); ++p) {
            const auto before = std::find_if(
                all.begin(), all.end(),
                [&](const TutorialSequenceRecord& other) { return other.Name == seq.Prerequisites[p]; });
            const std::string field = fmt::format("{}.Prerequisites[{}]", at, p);
            // The registry's reader has made sure the name is registered.
            if (before->Class == kGoToHome) fail(field, "nothing waits for the go-to-home sequence");
            // The one exception lets go-to-home wait for the coin sequence, which a later check
            // even demands. A vacation sequence that lists the coin one is refused here.
            if (kMayStayIncomplete.contains(before->Class) &&
                !(seq.Class == kGoToHome && before->Class == kCoin))
                fail(field, fmt::format("\"{}\" may never complete, so nothing waits for it", before->Name));
        }
        // An empty `hasText` converts to false and skips the texts altogether. When given, it is
        // asked about both dialogs, and a failure names the exact sentence, such as
        // `Sequences[2].Dialog.dialog[0].sentences[1]`.
        if (hasText)
            for (const auto& [dialog, name] :
                 {std::pair{&seq.Dialog, "Dialog"}, {&seq.DialogEnd, "DialogEnd"}})
                for (std::size_t e = 0; e < dialog->dialog.size(); ++e)
                    for (std::size_t s = 0; s < dialog->dialog[e].sentences.size(); ++s) {
                        const std::string& key = dialog->dialog[e].sentences[s];
                        if (!hasText(key))
                            fail(fmt::format("{}.{}.dialog[{}].sentences[{}]", at, name, e, s),
                                 fmt::format("\"{}\" is not a text key", key));
                    }
    }
    if (atStep != 1)
        fail("Sequences",
             fmt::format("exactly one sequence has SequentialStep {}, not {}", kGoToHomeStep, atStep));
    if (!goToHome) fail("Sequences", fmt::format("the opening needs its go-to-home sequence, {}", kGoToHome));
    // Prerequisites hold names while the rule is about a class, so each name is traced back to its
    // record first. One coin sequence among them is enough. The failure gets its index by
    // subtracting `all.data()`, which works because `goToHome` points into that vector.
    if (std::none_of(goToHome->Prerequisites.begin(), goToHome->Prerequisites.end(),
                     [&](const std::string& name) {
                         return std::any_of(all.begin(), all.end(), [&](const TutorialSequenceRecord& seq) {
                             return seq.Name == name && seq.Class == kCoin;
                         });
                     }))
        fail(fmt::format("Sequences[{}].Prerequisites", goToHome - all.data()),
             fmt::format("the go-to-home sequence follows the coin one, {}", kCoin));

    const std::vector<GeneratorSpawnData>& spawns = first.ForcedSpawns;
    // Must come before `spawns[1]` is read below; with fewer than two entries that access would be
    // out of bounds.
    if (spawns.size() != kForcedSpawns)
        fail("Sequences[0].ForcedSpawns", fmt::format("the first merge forces {} spawns", kForcedSpawns));
    for (std::size_t s = 0; s < spawns.size(); ++s)
        if (!task_rules::InCatalogue(spawns[s].Type, spawns[s].Level))
            fail(fmt::format("Sequences[0].ForcedSpawns[{}]", s),
                 fmt::format("{} level {} is no catalogue piece", MergeTypeName(spawns[s].Type),
                             spawns[s].Level));
    const GeneratorSpawnData& second = spawns[1];
    if (!HasEqualPartner(second, spawns[0], board))
        fail("Sequences[0].ForcedSpawns[1]", "the second spawn needs an equal piece to merge with");
    // Stays null unless the first task of the first list has exactly one requirement, which is
    // what "wants alone" means in the message. The size tests run from the outside in, so nothing
    // is indexed before it is known to exist.
    const TaskRequirement* wanted = nullptr;
    if (!tasks.TaskLists.empty() && !tasks.TaskLists[0].Tasks.empty() &&
        tasks.TaskLists[0].Tasks[0].Requirements.size() == 1)
        wanted = &tasks.TaskLists[0].Tasks[0].Requirements[0];
    // A merge gives the same type one level higher. A second spawn of level 1 makes level 2, which
    // passes if the first task asks for that type at level 2; a spawn of level 2 makes 3 and is
    // refused even if the task asks for 3.
    const int merged = second.Level + 1;
    if (merged > kMostFirstTaskLevel || !wanted || wanted->RequestedType != second.Type ||
        wanted->RequestedLevel != merged)
        fail("Sequences[0].ForcedSpawns[1]",
             fmt::format("merged, it makes what the first task wants alone, level {} at most",
                         kMostFirstTaskLevel));
}

// Passes no `hasText`, so dialog keys are not looked up here. `Main` parses on first use, so a
// malformed registry already throws there.
void CheckContent(App& app) {
    Check(tutorial_registry::Main(), TaskListDb::Main(app), StartBoard::Main(),
          (app.GetAssets().ContentDir() / TutorialSequenceList::kMainPath).string());
}

}  // namespace nest::tutorial_rules
