// Random play through the real hit-testing: nothing it does may log an error or break the game.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/core/app.h"
#include "engine/data/log.h"
#include "tools/drive/driver.h"

namespace nest {
namespace {

TEST(MonkeyTest, RandomPlayLogsNoError) {
    char pattern[] = "/tmp/nest-monkey-XXXXXX";
    const std::filesystem::path dir = mkdtemp(pattern);
    for (std::uint64_t seed : {3u, 11u}) {
        Driver driver(Driver::Options{.dataDir = dir / std::to_string(seed), .seed = seed});
        ASSERT_TRUE(*driver.Execute("wait 8").Find("ok")->GetBool());
        const JsonValue reply = driver.Execute("monkey 150");
        EXPECT_TRUE(*reply.Find("ok")->GetBool()) << reply.Dump();
        for (const auto& line : driver.GetApp().GetLog().ErrorLines())
            ADD_FAILURE() << "seed " << seed << ": " << line;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace nest
