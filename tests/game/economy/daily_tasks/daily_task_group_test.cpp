// The pools of the daily and bonus requests: what the design file must hold, and how the age raises
// what a pool entry asks for.
#include <gtest/gtest.h>

#include <string>

#include "../economy_test.h"
#include "economy/daily_tasks/daily_task_group.h"
#include "economy/levels/level_controller.h"
#include "economy/levels/level_up_data.h"
#include "engine/data/record.h"

namespace nest {
namespace {

// The tests need the loaded save that EconomyTest gives them, because the current level, and with
// it the age, is picked by an index in that save.
class DailyTaskGroupTest : public testing::EconomyTest {};

// An entry of level 2 stays at 2 up to age 12, asks for 3 from 13 to 27 and for 4 at 28. Level 7
// is the ceiling: at age 47 an entry of 6 gives 7, and at 28 an entry of 7 stays there.
TEST_F(DailyTaskGroupTest, TheAgeRaisesARequestPastTwelveAndTwentySevenUpToTheTopLevel) {
    struct Case {
        int age;
        int entry;
        int asked;
    };
    PersistentData::Data().CurrentTaskListId = 1;
    LevelUpData& level = LevelController::Data().at(1);
    // The reference reaches into the level table itself, so the authored age is kept here and
    // written back after the loop. The checks inside are EXPECT, so a failed case still gets to
    // that line.
    const int authored = level.Age;
    for (const Case& c : {Case{1, 2, 2}, Case{12, 2, 2}, Case{13, 2, 3}, Case{27, 2, 3}, Case{28, 2, 4},
                          Case{47, 6, 7}, Case{28, 7, 7}}) {
        level.Age = c.age;
        EXPECT_EQ(DailyTaskGroup::RequestLevel(c.entry), c.asked) << "age " << c.age << ", entry " << c.entry;
    }
    level.Age = authored;
}

TEST_F(DailyTaskGroupTest, TheShippedPoolsAreReadAndBadOnesStopTheStartNamingTheField) {
    EXPECT_NO_THROW(DailyTaskGroup::Get());
    const std::string good =
        R"({"Type": 0, "Level": 1}, {"Type": 1, "Level": 1}, {"Type": 3, "Level": 1}, {"Type": 0, "Level": 2})";
    // Only Task1 varies while Task2 to Task5 hold the good pool, so a refusal can come only from
    // the one thing a case changes.
    const auto file = [&](const std::string& first, const std::string& loot = "bonus_rewards") {
        std::string text = "{\"Task1\": [" + first + "]";
        for (int p = 2; p <= 5; ++p) text += ",\"Task" + std::to_string(p) + "\": [" + good + "]";
        return text + ",\"BonusTaskRewards\": \"" + loot + "\"}";
    };
    EXPECT_NO_THROW(DailyTaskGroup::Parse(file(good), "daily.json"));
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {file(R"({"Type": 0, "Level": 1}, {"Type": 1, "Level": 1}, {"Type": 3, "Level": 1})"),
         "daily.json: Task1: needs 4 entries or more"},
        {file(
             R"({"Type": 0, "Level": 0}, {"Type": 1, "Level": 1}, {"Type": 3, "Level": 1}, {"Type": 0, "Level": 2})"),
         "daily.json: Task1[0].Level"},
        {file(
             R"({"Type": 12, "Level": 1}, {"Type": 1, "Level": 1}, {"Type": 3, "Level": 1}, {"Type": 0, "Level": 2})"),
         "daily.json: Task1[0].Type: the chain of MedicineItem ends at level 6"},
        {file(
             R"({"Type": 101, "Level": 1}, {"Type": 1, "Level": 1}, {"Type": 3, "Level": 1}, {"Type": 0, "Level": 2})"),
         "daily.json: Task1[0].Type"},
        {file(
             R"({"Type": 1, "Level": 1}, {"Type": 1, "Level": 2}, {"Type": 3, "Level": 1}, {"Type": 3, "Level": 2})"),
         "daily.json: Task1: needs an entry of a chain of CoolerGen"},
        {file(good, "nowhere"), "daily.json: BonusTaskRewards: \"nowhere\" is no loot table"},
    };
    // The text is searched for, not compared whole, so a message may say more than the case lists.
    for (const Case& c : cases) {
        try {
            DailyTaskGroup::Parse(c.text, "daily.json");
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const RecordError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace nest
