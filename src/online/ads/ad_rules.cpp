/*
 * Loads the ad pacing numbers from the design data and checks them before anything uses them. Get
 * reads the file once, on first use, and Parse turns its text into a record, with each field held
 * to a range so that a wrong number stops at loading and is reported by path and field. Parse
 * leaves the stored copy alone, so it also works on a text from elsewhere.
 */
#include "online/ads/ad_rules.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "foundation/design/design_file.h"

namespace nest {

using design_file::Fail;

namespace {

// Empty until the first successful Get; when Parse throws it stays empty, so the next Get reads
// the file again.
struct LoadedRules {
    std::optional<AdRules> rules;
};

void CheckAtLeast(std::string_view path, std::string_view field, double value, double least) {
    if (value < least) Fail(path, field, fmt::format("must be {} or more, is {}", least, value));
}

void CheckGroup(std::string_view path, std::string_view name, const RVGroupValues& group) {
    CheckAtLeast(path, fmt::format("{}.BubbleTime", name), group.BubbleTime, 1);
    CheckAtLeast(path, fmt::format("{}.MinsToRVBubble", name), group.MinsToRVBubble, 0);
    CheckAtLeast(path, fmt::format("{}.GeneratorRVRefill", name), group.GeneratorRVRefill, 1);
}

}  // namespace

const AdRules& AdRules::Get() {
    LoadedRules& loaded = App::Current().Static<LoadedRules>();
    if (!loaded.rules) {
        const std::filesystem::path file = App::Current().GetAssets().ContentDir() / kPath;
        loaded.rules = Parse(design_file::ReadText(file), file.string());
    }
    return *loaded.rules;
}

AdRules AdRules::Parse(std::string_view text, std::string_view path) {
    AdRules rules = design_file::Read<AdRules>(text, path);
    CheckAtLeast(path, "InterAdDelay", rules.InterAdDelay, 0);
    CheckAtLeast(path, "InterMinLevel", rules.InterMinLevel, 0);
    if (rules.RewardedCooldownShare < 0 || rules.RewardedCooldownShare > 1)
        Fail(path, "RewardedCooldownShare",
             fmt::format("must lie from 0 to 1, is {}", rules.RewardedCooldownShare));
    // The value is an exponent: 6 caps the wait at 64 seconds, and the limit of 16 at 65536, about
    // 18 hours.
    if (rules.MaxRetryDoublings < 0 || rules.MaxRetryDoublings > 16)
        Fail(path, "MaxRetryDoublings", fmt::format("must lie from 0 to 16, is {}", rules.MaxRetryDoublings));
    CheckAtLeast(path, "BannerMaxAge", rules.BannerMaxAge, 0);
    CheckAtLeast(path, "EnergyRewardQuantity", rules.EnergyRewardQuantity, 1);
    CheckAtLeast(path, "InterDoublingTaskList", rules.InterDoublingTaskList, 0);
    CheckAtLeast(path, "MergeInterMinLevel", rules.MergeInterMinLevel, 0);
    CheckGroup(path, "RVGroupZero", rules.RVGroupZero);
    CheckGroup(path, "RVGroupOther", rules.RVGroupOther);
    return rules;
}

}  // namespace nest
