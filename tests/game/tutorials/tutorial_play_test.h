#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board_game_test.h"
#include "economy/rewards/reward_controller.h"
#include "engine/data/json.h"
#include "foundation/design/design_file.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/player_data.h"
#include "foundation/records/merge_type.h"
#include "foundation/records/save_piece_data.h"
#include "foundation/records/task_save_data.h"
#include "tutorials/controller/tutorial_registry.h"

namespace nest::testing {

/// Tutorials played through the driver: a prepared save just before their trigger, then the player's
/// taps. Every other tutorial counts as done unless a test wants it.
class TutorialPlayTest : public BoardGameTest {
protected:
    void SetUp() override {
        BoardGameTest::SetUp();
        tutorials_ = true;
    }
    struct Want {
        MergeType type;
        int level;
    };

    /// The sequences of the registry not in `playing` count as done.
    void PlayOnly(std::vector<std::string> playing) {
        tutorials_ = true;
        doneTutorials_.clear();
        // Read from the source: the game is not running yet.
        const std::string file =
            (std::filesystem::path(NEST_SOURCE_DATA_DIR) / TutorialSequenceList::kMainPath).string();
        for (const TutorialSequenceRecord& seq :
             tutorial_registry::Parse(design_file::ReadText(file), file).Sequences)
            if (std::find(playing.begin(), playing.end(), seq.Name) == playing.end())
                doneTutorials_.push_back(seq.Name);
    }

    /// A new game whose list-0 tasks in `done` are complete and `task` is open, with `pieces` on free
    /// tiles, so that the task's card offers its completion.
    void PrepareTask(const std::string& task, const std::set<std::string>& done,
                     const std::vector<Want>& pieces) {
        EditSave([&](PlayerData& save) {
            for (const auto& record : save.TaskSaves) {
                if (done.contains(record->TaskId))
                    record->Progress = TaskProgress::Complete;
                else
                    record->Progress =
                        record->TaskId == task ? TaskProgress::Available : TaskProgress::NotAvailable;
            }
            std::set<std::pair<int, int>> taken;
            for (const auto& record : save.SavePieceData)
                taken.insert({record->Position.x, record->Position.y});
            std::size_t next = 0;
            for (int y = 0; y < 9 && next < pieces.size(); ++y)
                for (int x = 0; x < 7 && next < pieces.size(); ++x) {
                    if (taken.contains({x, y})) continue;
                    auto record = std::make_shared<SavePieceData>();
                    record->Type = pieces[next].type;
                    record->Level = pieces[next].level;
                    record->Position = {x, y};
                    save.SavePieceData.push_back(std::move(record));
                    ++next;
                }
        });
    }

    std::string Tutorial() {
        const JsonValue look = Run("look");
        const JsonValue* playing = look.Find("tutorial");
        return playing && playing->GetString() ? *playing->GetString() : std::string();
    }
    bool Shows(const std::string& text) {
        const JsonValue look = Run("look");
        for (const JsonValue& shown : look.Find("texts")->Items())
            if (shown.GetString() && *shown.GetString() == text) return true;
        return false;
    }
    /// Where the visible tutorial fingers point, in window pixels.
    std::vector<glm::vec2> Pointers() {
        std::vector<glm::vec2> points;
        const JsonValue look = Run("look");
        for (const JsonValue& pointer : look.Find("pointers")->Items())
            points.emplace_back(static_cast<float>(*pointer.Find("x")->GetInt64()),
                                static_cast<float>(*pointer.Find("y")->GetInt64()));
        return points;
    }
    /// One finger, on `target` (a name from `look` or `tile:x,y`), within `slack` pixels.
    void ExpectPointerAt(const std::string& target, float slack = kPointerSlack) {
        std::string error;
        const std::optional<glm::vec2> at = driver_->Locate(target, &error);
        ASSERT_TRUE(at) << error;
        const std::vector<glm::vec2> points = Pointers();
        ASSERT_EQ(points.size(), 1u) << target;
        EXPECT_LT(glm::length(points[0] - *at), slack) << target << " at " << at->x << "," << at->y
                                                       << ", finger at " << points[0].x << "," << points[0].y;
    }
    /// The target named `name`, null when there is none.
    JsonValue Target(const std::string& name) {
        const JsonValue look = Run("look");
        for (const JsonValue& target : look.Find("targets")->Items())
            if (*target.Find("name")->GetString() == name) return target;
        return nullptr;
    }
    bool ScreenOpen(const std::string& screen) {
        const JsonValue look = Run("look");
        for (const JsonValue& open : look.Find("screens")->Items())
            if (*open.GetString() == screen) return true;
        return false;
    }
    std::vector<JsonValue> Errors() { return Run("look").Find("errors")->Items(); }
    /// `tile:x,y` of the first piece of that kind, "" when there is none.
    std::string TileOf(MergeType type) {
        const JsonValue look = Run("look");
        for (const JsonValue& piece : look.Find("board")->Items())
            if (*piece.Find("type")->GetString() == MergeTypeName(type))
                return "tile:" + std::to_string(*piece.Find("x")->GetInt64()) + "," +
                       std::to_string(*piece.Find("y")->GetInt64());
        return "";
    }
    int Count(MergeType type) {
        int n = 0;
        const JsonValue look = Run("look");
        for (const JsonValue& piece : look.Find("board")->Items())
            if (*piece.Find("type")->GetString() == MergeTypeName(type)) ++n;
        return n;
    }
    int Balance(const char* key) { return static_cast<int>(*Run("look").Find(key)->GetInt64()); }
    /// A reward into the stack as a task pays it.
    static void Grant(MergeType type, int level, const std::string& tag = "") {
        RewardController::Instance().GiveReward(type, level, tag, "Task");
    }
    /// The sequence's record in the main save.
    static bool SavedComplete(const std::string& id) {
        for (const auto& record : PersistentData::Data().TutorialSaveDatas)
            if (record && record->TutorialSequenceId == id) return record->IsComplete;
        return false;
    }

    static constexpr float kPointerSlack = 4.0f;
};

}  // namespace nest::testing
