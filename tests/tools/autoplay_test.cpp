// The whole game played by the autoplayer from an empty folder, through restarts at random
// moments: every age must stay reachable, and nothing may log an error.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <sstream>
#include <string>

#include "engine/data/json.h"
#include "tools/drive/driver.h"

namespace nest {
namespace {

/// Rounds ended at a random step before the last one plays to the target; the first age takes
/// some two hundred steps, so each of them ends it part-way.
constexpr int kFewestSteps = 30;
constexpr int kMostSteps = 180;

#ifdef __SANITIZE_ADDRESS__
/// Under the sanitizers a whole game takes too long for a test; its first age runs the same code.
constexpr int kLastAge = 1;
#else
/// The last level index: the whole life, until its last room is finished.
constexpr int kLastAge = 14;
#endif

/// One seed plays the whole game to the last age in one go; the others are killed part-way
/// through the first age and restarted, and play on to the second, which keeps the test short
/// under sanitizers.
struct Case {
    std::uint64_t seed = 0;
    int target = 0;
    int kills = 0;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << "seed " << c.seed << " to " << c.target << " with " << c.kills << " kills";
}

class AutoplayTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/nest-autoplay-XXXXXX";
        dir_ = mkdtemp(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    /// Plays `command` on a game started on the folder and replies with its answer, the clock
    /// and the error lines, as one object.
    JsonValue Play(const std::string& command) {
        Driver driver(Driver::Options{.dataDir = dir_ / "game", .seed = GetParam().seed, .now = now_});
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

TEST_P(AutoplayTest, ReachesItsAgeThroughKillsAtRandomMoments) {
    const Case& c = GetParam();
    std::mt19937 random(static_cast<std::uint32_t>(c.seed));
    std::uniform_int_distribution<int> steps(kFewestSteps, kMostSteps);
    for (int round = 0; round < c.kills; ++round) {
        const std::string command =
            "autoplay " + std::to_string(c.target) + " " + std::to_string(steps(random));
        Check(PlayAndKill(command), "round " + std::to_string(round) + " (" + command + ")");
    }
    const JsonValue reply = Play("autoplay " + std::to_string(c.target));
    Check(reply, "last round");
    const JsonValue* reached = reply.Find("reached");
    EXPECT_TRUE(reached && reached->GetBool() && *reached->GetBool()) << reply.Dump();
    // Each age on the way was played, the target's last.
    const JsonValue* ages = reply.Find("ages");
    ASSERT_TRUE(ages && !ages->Items().empty()) << reply.Dump();
    const JsonValue* last = ages->Items().back().Find("level_index");
    EXPECT_TRUE(last && last->GetInt64() && *last->GetInt64() == c.target) << reply.Dump();
    // What each age took, for whoever tunes the economy.
    RecordProperty("ages", reply.Find("ages") ? reply.Find("ages")->Dump() : "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayTest,
                         ::testing::Values(Case{1, kLastAge, 0}, Case{2, 1, 2}, Case{3, 1, 2}));

}  // namespace
}  // namespace nest
