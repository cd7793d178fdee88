// Random play through the real hit-testing: nothing it does may log an error or break the game.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "board_game_test.h"
#include "engine/core/app.h"
#include "engine/data/log.h"
#include "home/daydream/day_dream_controller.h"
#include "home/vacation/vacation_controller.h"
#include "tools/drive/driver.h"

namespace nest {
namespace {

TEST(MonkeyTest, RandomPlayLogsNoError) {
    char pattern[] = "/tmp/nest-monkey-XXXXXX";
    const std::filesystem::path dir = mkdtemp(pattern);
    // One round from wherever start-up has got to, one from the board, where most targets are.
    for (std::uint64_t seed : {3u, 11u}) {
        Driver driver(Driver::Options{.dataDir = dir / std::to_string(seed), .seed = seed});
        ASSERT_TRUE(*driver.Execute(seed == 3u ? "wait 8" : "wait 12").Find("ok")->GetBool());
        // The opening tutorial takes a new player to the board itself; the button shows once it is done.
        std::string absent;
        if (seed == 11u && driver.Locate("ToBoardButton", &absent)) {
            ASSERT_TRUE(*driver.Execute("tap ToBoardButton").Find("ok")->GetBool());
        }
        const JsonValue reply = driver.Execute(seed == 3u ? "monkey 150" : "monkey 300");
        EXPECT_TRUE(*reply.Find("ok")->GetBool()) << reply.Dump();
        for (const auto& line : driver.GetApp().GetLog().ErrorLines())
            ADD_FAILURE() << "seed " << seed << ": " << line;
    }
    std::filesystem::remove_all(dir);
}

class LateMonkeyTest : public testing::BoardGameTest {};

// Late in the life every side place is open: the album's tabs, the daydreams and the vacation home.
TEST_F(LateMonkeyTest, RandomPlayFromALateSaveLogsNoError) {
    EditSave([](PlayerData& save) {
        save.CurrentTaskListId = 13;
        save.Gems = 500;
    });
    VacationController::Instance().UnlockVacation();
    DayDreamController::Instance().UnlockDaydream();
    for (int piece = 0; piece < 4; ++piece) DayDreamController::Instance().GivePuzzlePiece("debug", -1, -1);
    Start();
    Run("tap ToHomeButton");
    Run("wait 3");
    Run("monkey 400");
    for (const auto& line : driver_->GetApp().GetLog().ErrorLines()) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace nest
