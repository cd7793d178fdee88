// The testers' screen played through the driver only: the hidden button, the password, each cheat,
// and what of it a restart keeps.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "board/grid/board.h"
#include "economy/rewards/reward_controller.h"
#include "economy/tasks/task_controller.h"
#include "engine/core/app.h"
#include "engine/data/json.h"
#include "engine/data/preferences.h"
#include "foundation/debug/debug_password.h"
#include "foundation/debug/ui_view_debug.h"
#include "online/clock/network_time.h"
#include "tools/drive/driver.h"

namespace nest {
namespace {

// The plain text exists for typing; the game is given only its hash, through Start.
constexpr const char* kPassword = "pale moss";

// Fixture that runs a whole game through text commands, on a data directory of its own. Calling
// Start a second time within a test is a restart: the process state goes and the directory stays.
class DebugDriveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the real name over the trailing X characters, so this must be a writable
        // array.
        char pattern[] = "/tmp/nest-debug-drive-XXXXXX";
        dir_ = mkdtemp(pattern);
    }
    void TearDown() override {
        // The driver goes first, since the game it runs works in the directory that is deleted
        // next.
        driver_.reset();
        std::filesystem::remove_all(dir_);
    }
    /// Starts the game (again) on the home screen, every tutorial done, with `hash` as the
    /// password's expected hash.
    void Start(const std::string& hash) {
        // Carries the game's clock over a restart, so time goes on from where the last run
        // stopped. The first start has no driver and takes the default time.
        if (driver_) now_ = *driver_->Execute("look").Find("now")->GetString();
        // Destroys the old game before the new one is built. The assignment alone would build
        // first and have two games on one directory for a moment.
        driver_.reset();
        driver_ = std::make_unique<Driver>(Driver::Options{.dataDir = dir_, .now = now_, .tutorials = false});
        // Waits in half-second steps, up to 20 s of game time, until the home scene has registered
        // its board.
        for (int i = 0; i < 40 && !Board::Registered(); ++i) Run("wait 0.5");
        Run("wait 2");
        ASSERT_NE(UIViewDebug::Instance(), nullptr);
        // Set again at each start, because the value sits on the view and a restart makes a new
        // one.
        UIViewDebug::Instance()->PasswordHash = hash;
    }
    // Runs one command and fails the test with the full reply if the driver refuses it.
    JsonValue Run(const std::string& line) {
        JsonValue reply = driver_->Execute(line);
        EXPECT_TRUE(*reply.Find("ok")->GetBool()) << line << ": " << reply.Dump();
        return reply;
    }
    // A target counts when look lists it, so this asks what the player can reach, not what exists
    // in the scene.
    bool HasTarget(const std::string& name) {
        const JsonValue look = driver_->Execute("look");
        for (const JsonValue& target : look.Find("targets")->Items())
            if (*target.Find("name")->GetString() == name) return true;
        return false;
    }
    int Balance(const char* key) { return static_cast<int>(*Run("look").Find(key)->GetInt64()); }
    // The wait after the last tap lets the panel settle before the test looks for its targets.
    void TapHidden(int times) {
        for (int i = 0; i < times; ++i) Run("tap DebugButton");
        Run("wait 0.5");
    }

    std::filesystem::path dir_;
    std::unique_ptr<Driver> driver_;
    std::string now_ = Driver::Options{}.now;
};

TEST_F(DebugDriveTest, AnUnsetHashOrAWrongPasswordUnlocksNothing) {
    Start("");
    TapHidden(UIViewDebug::kTapsToOpen);
    ASSERT_TRUE(HasTarget("DebugPasswordField"));
    // The hash is still empty here, so even the password used in the other tests opens nothing.
    Run(std::string("type ") + kPassword);
    EXPECT_FALSE(HasTarget("DebugAddCoins"));

    UIViewDebug::Instance()->PasswordHash = debug_password::Hash(kPassword);
    Run("tap DebugPasswordClose");
    // One tap is enough: the count already reached its goal, and closing the panel does not reset
    // it.
    TapHidden(1);
    // One letter off the password, so a near match is refused too.
    Run("type pale mose");
    Run("wait 0.5");
    EXPECT_FALSE(HasTarget("DebugAddCoins"));
    const JsonValue look = Run("look");
    EXPECT_EQ(look.Dump().find("pale"), std::string::npos) << "nothing shows what was typed";
}

TEST_F(DebugDriveTest, EachCheatWorksAndARestartKeepsWhatItDid) {
    Start(debug_password::Hash(kPassword));
    // One tap short of the goal, to show that the field does not come early.
    TapHidden(UIViewDebug::kTapsToOpen - 1);
    EXPECT_FALSE(HasTarget("DebugPasswordField"));
    TapHidden(1);
    ASSERT_TRUE(HasTarget("DebugPasswordField"));
    Run(std::string("type ") + kPassword);
    Run("wait 0.5");
    ASSERT_TRUE(HasTarget("DebugAddCoins"));

    // The cheats are measured against these balances, so the test does not depend on what a new
    // game starts with.
    const int stars = Balance("stars");
    const int gems = Balance("gems");
    const int energy = Balance("energy");
    for (const char* cheat : {"DebugAddCoins", "DebugAddGems", "DebugAddEnergy"})
        Run(std::string("tap ") + cheat);
    EXPECT_EQ(Balance("stars"), stars + 1000);
    EXPECT_EQ(Balance("gems"), gems + 100);
    EXPECT_EQ(Balance("energy"), energy + 100);

    std::size_t wanted = 0;
    TaskController& tasks = TaskController::Instance();
    // Adds one per requirement of each tracked task, whatever count the requirement asks for, as
    // the cheat does.
    for (int i = 0; i < tasks.TrackedTasks(); ++i) wanted += tasks.GetTaskTracking(i)->ItemTracking.size();
    ASSERT_GT(wanted, 0u);
    const std::size_t stacked = RewardController::Instance().Rewards.size();
    Run("tap DebugTaskItems");
    EXPECT_EQ(RewardController::Instance().Rewards.size(), stacked + wanted);

    // These cheats are pressed for their lack of trouble: the empty error list further down covers
    // them. The clock switch alone also leaves a visible label.
    for (const char* cheat : {"DebugPuzzlePiece", "DebugVacationGoals", "DebugPush", "DebugLocalTime"})
        Run(std::string("tap ") + cheat);
    EXPECT_NE(Run("look").Dump().find(UIViewDebug::kRestartGame), std::string::npos);
    Run("tap DebugLevelUp");
    // Gives the level-up time to play out before the level is read.
    Run("wait 6");
    EXPECT_EQ(*Run("look").Find("level_index")->GetInt64(), 1);
    EXPECT_TRUE(Run("look").Find("errors")->Items().empty());

    // Same directory, new game: what holds from here on was read back from disk.
    Start(debug_password::Hash(kPassword));
    EXPECT_EQ(*Run("look").Find("level_index")->GetInt64(), 1);
    EXPECT_EQ(Balance("stars"), stars + 1000);
    EXPECT_EQ(Balance("gems"), gems + 100);
    // Energy and rewards are checked as lower bounds, so something gained on the way does not fail
    // the test but a loss does.
    EXPECT_GE(Balance("energy"), energy + 100);
    EXPECT_GE(RewardController::Instance().Rewards.size(), stacked + wanted);
    EXPECT_TRUE(NetworkTime::Instance().UseLocalTime) << "the clock switch takes effect at this start";
    // The unlock lasted as long as the scene: ten taps and the password again.
    TapHidden(1);
    EXPECT_FALSE(HasTarget("DebugPasswordField"));
    // The single tap above counts as the first, so one less than the goal completes a new round
    // from zero.
    TapHidden(UIViewDebug::kTapsToOpen - 1);
    EXPECT_TRUE(HasTarget("DebugPasswordField"));
    EXPECT_FALSE(HasTarget("DebugAddCoins"));
}

}  // namespace
}  // namespace nest
