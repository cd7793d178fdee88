// The main task lists against the catalogue, the start board and the age-ups: what a task asks for must
// be something the player can make by then.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app_test.h"
#include "board/grid/start_board.h"
#include "board/merge/catalogue.h"
#include "economy/levels/level_controller.h"
#include "economy/tasks/task_list_db.h"
#include "economy/tasks/task_rules.h"
#include "engine/data/record.h"
#include "foundation/localization/strings.h"

namespace nest {
namespace {

// Runs the task rules over the shipped task lists, first as they are and then with one deliberate
// break at a time. Reload() fills the fixture's lists and levels, a case edits them through Task()
// or directly, and Check() passes them to the rules together with the main start board. A broken
// rule shows itself as a RecordError, whose text tells which rule stopped the list.
class TaskRulesTest : public testing::AppTest {
public:
    void SetUp() override {
        // The base set-up comes first because Reload() needs the running app from GetApp().
        AppTest::SetUp();
        Catalogue::Load();
        Reload();
    }
    /// The shipped lists and levels, fresh.
    void Reload() {
        tasks_ = TaskListDb::Main(GetApp());
        levels_ = LevelController::Data();
    }
    // The broken cases pass no text lookup; only the test of the shipped lists compares titles
    // with the string table.
    void Check(const std::function<bool(std::string_view)>& hasText = {}) {
        task_rules::Check(tasks_, levels_, StartBoard::Main(), "main.json", hasText);
    }
    // Returns a reference into tasks_, so an edit is seen by the next Check(); it must not be kept
    // across a Reload(). It is public, like the fields, because the cases reach it through a
    // TaskRulesTest&, which protected access would forbid in the derived test class.
    TaskData& Task(int list, const std::string& id) {
        for (TaskData& task : tasks_.TaskLists[static_cast<std::size_t>(list)].Tasks)
            if (task.Id == id) return task;
        // The edits run outside the try block below, so an id that has left the lists fails the
        // test instead of counting as a rejection.
        throw std::runtime_error("no task " + id);
    }

    TaskListDb tasks_;
    std::vector<LevelUpData> levels_;
};

TEST_F(TaskRulesTest, TheShippedListsAskOnlyForWhatThePlayerCanMakeAndHaveTheirTitles) {
    // The tables have to be loaded before the check, since the lookup asks Strings::Has for each
    // key it is given.
    Strings::LoadTables(std::filesystem::path(NEST_SOURCE_DATA_DIR) / "text" / "files.json");
    EXPECT_NO_THROW(Check([](std::string_view key) { return Strings::Has(key); }));
    // This lookup denies a single key, which proves that one missing title is enough to stop the
    // lists.
    EXPECT_THROW(Check([](std::string_view key) { return key != "BABY2_7"; }), RecordError);
}

TEST_F(TaskRulesTest, BrokenListsAreStoppedWithTheReason) {
    struct Case {
        const char* what;
        std::function<void(TaskRulesTest&)> breakIt;
        const char* reason;
    };
    // Each case pairs one edit with a fragment of the expected message. The fragment matters: a
    // list refused for some other reason must not pass as a success.
    const Case cases[] = {
        {"a level past the chain's end",
         [](TaskRulesTest& t) { t.Task(1, "baby2_1").Requirements[0].RequestedLevel = 11; },
         "no catalogue piece"},
        {"a chain whose generator comes later",
         [](TaskRulesTest& t) {
             t.Task(1, "baby2_1").Requirements[0].RequestedType = MergeType::CleanerItem;
         },
         "CleanerGen"},
        {"no age-up pays the generator", [](TaskRulesTest& t) { t.levels_[0].Rewards.clear(); },
         "StrollerGen"},
        {"a generator paid by a task that is no prerequisite",
         [](TaskRulesTest& t) { t.Task(3, "toddler2_13").PreReqsToUnlock.clear(); }, "ScienceGen"},
        {"the rare lesson's follow-up is missing",
         [](TaskRulesTest& t) { t.Task(1, "baby2_36").Requirements[0].RequestedLevel = 1; }, "baby2_35"},
        {"a reward that is no piece",
         [](TaskRulesTest& t) { t.Task(1, "baby2_10").Rewards[0].RewardLevel = 9; }, "Rewards[0]"},
        {"a first task that waits",
         [](TaskRulesTest& t) { t.Task(0, "baby_1").PreReqsToUnlock = {"baby_2"}; }, "open from the start"},
        {"a first task that wants two",
         [](TaskRulesTest& t) { t.Task(0, "baby_1").Requirements[0].Count = 2; }, "wants one piece"},
        {"a first task that pays coins",
         [](TaskRulesTest& t) {
             t.Task(0, "baby_1").Rewards = {{MergeType::Coins, 0, ""}};
         },
         "Tasks[0].Rewards: the first task pays no piece"},
        {"no energy after the wooden chest", [](TaskRulesTest& t) { t.Task(0, "baby_9").Rewards.clear(); },
         "pays an energy piece"},
        {"the timed chest before the open one",
         [](TaskRulesTest& t) { std::swap(t.Task(0, "baby_4").Rewards, t.Task(0, "baby_6").Rewards); },
         "pays the first timed chest"},
        {"the lesson piece not last",
         [](TaskRulesTest& t) {
             // Appending a second reward moves the existing ones away from the end, which is what
             // this case needs; replacing the list would test something else.
             t.Task(0, "baby_7").Rewards.push_back({MergeType::Gems, 0, ""});
         },
         "pays coins"},
        {"baby_11 after a task that pays coins",
         [](TaskRulesTest& t) {
             // The edit is made to baby_10 although the rule concerns baby_11, so the expected
             // message quotes the task that comes before it.
             t.Task(0, "baby_10").Rewards = {{MergeType::Coins, 1, ""}};
         },
         "\"baby_10\" pays a piece that starts another tutorial"},
        {"baby_11 unlocked by the first task",
         [](TaskRulesTest& t) { t.Task(0, "baby_11").PreReqsToUnlock = {"baby_1"}; },
         "must not follow the first"},
        {"baby_11 open from the start",
         [](TaskRulesTest& t) { t.Task(0, "baby_11").PreReqsToUnlock.clear(); },
         "unlocks after another task"},
        {"a chest tag on another kind",
         [](TaskRulesTest& t) { t.Task(1, "baby2_10").Rewards[0].Tag = "tut_1"; },
         "only TreasureTutorial carries it"},
        {"a tutorial chest without its tag",
         [](TaskRulesTest& t) { t.Task(0, "baby_4").Rewards[0].Tag = ""; }, "opens by its tag"},
    };
    for (const Case& c : cases) {
        // Without a fresh copy, earlier breaks would pile up: the levels_[0] rewards cleared by
        // the third case would still be missing in the fourth and could be reported in place of
        // its own fault.
        Reload();
        c.breakIt(*this);
        try {
            Check();
            // Reached only if Check() did not throw. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << c.what << ": passed";
        } catch (const RecordError& error) {
            // Searches for the fragment anywhere in the message, so the wording around it may
            // change freely. An exception of an unrelated type is not caught here and fails the
            // test.
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos)
                << c.what << ": " << error.what();
        }
    }
}

}  // namespace
}  // namespace nest
