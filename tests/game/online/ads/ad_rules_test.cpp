// The ad pacing data: the shipped file reads, and a wrong one names its path, field and reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "online/ads/ad_rules.h"

namespace nest {
namespace {

// The file is read from the source tree, while `kPath` serves both to find it and to name it in
// messages. A file that does not open reaches `Parse` as empty text. The numbers repeat the
// shipped data, so a change of pacing there needs the same change here.
TEST(AdRulesTest, TheShippedFileHoldsTheGamesPacing) {
    std::ifstream in(std::filesystem::path(NEST_SOURCE_DATA_DIR) / AdRules::kPath);
    std::stringstream text;
    text << in.rdbuf();
    const AdRules rules = AdRules::Parse(text.str(), AdRules::kPath);
    EXPECT_EQ(rules.InterAdDelay, 60);
    EXPECT_EQ(rules.InterMinLevel, 1);
    EXPECT_EQ(rules.MaxRetryDoublings, 6);
    EXPECT_EQ(rules.RVGroupZero.MinsToRVBubble, 90);
    EXPECT_EQ(rules.RVGroupOther.GeneratorRVRefill, 10);
}

TEST(AdRulesTest, AWrongFileNamesThePathTheFieldAndTheReason) {
    // Every row breaks one rule: a text for a number, a value out of range (1.5 for a share that
    // ends at 1), a nested field, which is named with a dot, and a trailing comma, where a line
    // stands in for the field.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"InterAdDelay": "soon"})", "online/ads.json: InterAdDelay: expected a number"},
        {R"({"InterAdDelay": -5})", "online/ads.json: InterAdDelay: must be 0 or more, is -5"},
        {R"({"RewardedCooldownShare": 1.5})", "online/ads.json: RewardedCooldownShare: must lie from 0 to 1"},
        {R"({"MaxRetryDoublings": 40})", "online/ads.json: MaxRetryDoublings: must lie from 0 to 16"},
        {R"({"RVGroupZero": {"BubbleTime": 0}})",
         "online/ads.json: RVGroupZero.BubbleTime: must be 1 or more"},
        {R"({"InterAdDelay": 60,})", "online/ads.json: (file): line 1"},
    };
    for (const auto& [text, message] : cases) {
        try {
            AdRules::Parse(text, "online/ads.json");
            // Records the failure without leaving the loop, so the remaining rows still run.
            ADD_FAILURE() << "accepted " << text;
        } catch (const RecordError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace nest
