// The whole game played by the autoplayer from an empty folder, through restarts at random
// moments: every age must stay reachable, and nothing may log an error.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "engine/data/json.h"
#include "tools/drive/driver.h"

namespace nest {
namespace {

/// The level index every seed must reach.
constexpr int kTarget = 1;
/// Rounds ended at a random step before the last one plays to the target; the first age takes
/// some two hundred steps, so each of them ends it part-way.
constexpr int kKills = 2;
constexpr int kFewestSteps = 30;
constexpr int kMostSteps = 180;

class AutoplayTest : public ::testing::TestWithParam<std::uint64_t> {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/nest-autoplay-XXXXXX";
        dir_ = mkdtemp(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    /// Plays `command` on a game started on the folder and replies with its answer, the clock
    /// and the error lines, as one object.
    JsonValue Play(const std::string& command) {
        Driver driver(Driver::Options{.dataDir = dir_ / "game", .seed = GetParam(), .now = now_});
        JsonValue reply = driver.Execute(command);
        const JsonValue look = driver.Execute("look");
        reply.Set("now", *look.Find("now"));
        reply.Set("errors", *look.Find("errors"));
        return reply;
    }

    /// Plays `command` in a child process that ends without quitting the game, as a kill after
    /// its last frame does, and brings back what `Play` replies.
    JsonValue PlayAndKill(const std::string& command) {
        const std::filesystem::path answer = dir_ / "answer.json";
        const pid_t child = fork();
        if (child == 0) {
            const std::string text = Play(command).Dump();
            std::ofstream(answer) << text;
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game crashed on " << command;
        std::ifstream in(answer);
        std::stringstream text;
        text << in.rdbuf();
        auto reply = JsonValue::Parse(text.str());
        return reply ? *reply : JsonValue::MakeObject();
    }

    void Check(const JsonValue& reply, const std::string& round) {
        const JsonValue* ok = reply.Find("ok");
        EXPECT_TRUE(ok && ok->GetBool() && *ok->GetBool()) << round << ": " << reply.Dump();
        if (const JsonValue* errors = reply.Find("errors"))
            for (const JsonValue& line : errors->Items()) ADD_FAILURE() << round << ": " << line.Dump();
        if (const JsonValue* now = reply.Find("now"); now && now->GetString()) now_ = *now->GetString();
    }

    std::filesystem::path dir_;
    std::string now_ = Driver::Options{}.now;
};

TEST_P(AutoplayTest, ReachesTheSecondAgeThroughKillsAtRandomMoments) {
    std::mt19937 random(static_cast<std::uint32_t>(GetParam()));
    std::uniform_int_distribution<int> steps(kFewestSteps, kMostSteps);
    for (int round = 0; round < kKills; ++round) {
        const std::string command =
            "autoplay " + std::to_string(kTarget) + " " + std::to_string(steps(random));
        Check(PlayAndKill(command), "round " + std::to_string(round) + " (" + command + ")");
    }
    const JsonValue reply = Play("autoplay " + std::to_string(kTarget));
    Check(reply, "last round");
    const JsonValue* reached = reply.Find("reached");
    EXPECT_TRUE(reached && reached->GetBool() && *reached->GetBool()) << reply.Dump();
    // What each age took, for whoever tunes the economy.
    RecordProperty("ages", reply.Find("ages") ? reply.Find("ages")->Dump() : "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace nest
