#pragma once

#include <string_view>

#include "engine/data/record.h"

namespace nest {

/// What one rewarded-video group gives on the board.
struct RVGroupValues {
    /// Seconds a bubble piece stays before it pops.
    float BubbleTime = 0;
    /// Minutes after a rewarded bubble before the next may appear.
    int MinsToRVBubble = 0;
    /// Uses a rewarded generator refill gives back (halved on the event board).
    int GeneratorRVRefill = 0;
    NEST_RECORD(BubbleTime, MinsToRVBubble, GeneratorRVRefill)
};

/// The numbers that pace the ads and what the experiment groups change, from `online/ads.json` of
/// the design data.
struct AdRules {
    static constexpr const char* kPath = "online/ads.json";

    /// Seconds between interstitials until the A/B settings apply theirs.
    int InterAdDelay = 60;
    /// The lowest task list index at which interstitials show.
    int InterMinLevel = 1;
    /// Share of the interstitial delay for which a paid rewarded video holds the next one back.
    float RewardedCooldownShare = 0.5f;
    /// A failed load is retried after 2^n seconds, n the failures in a row up to this.
    int MaxRetryDoublings = 6;
    /// The oldest age at which the banner shows.
    int BannerMaxAge = 12;
    /// What a rewarded video for energy reports as its quantity; every other placement reports 1.
    int EnergyRewardQuantity = 25;
    /// From this task list index on, the delay group doubles the interstitial delay.
    int InterDoublingTaskList = 4;
    /// A merge into this 0-based level or higher may show an interstitial.
    int MergeInterMinLevel = 5;
    /// The board values of `RVGroup` 0, and of every other group.
    RVGroupValues RVGroupZero{60, 90, 5};
    RVGroupValues RVGroupOther{120, 5, 10};

    NEST_RECORD(InterAdDelay, InterMinLevel, RewardedCooldownShare, MaxRetryDoublings, BannerMaxAge,
                EnergyRewardQuantity, InterDoublingTaskList, MergeInterMinLevel, RVGroupZero, RVGroupOther)

    /// This run's rules, read on first use. Throws `RecordError` naming the path, the field and the
    /// reason when the file is missing or wrong.
    static const AdRules& Get();
    /// Reads and checks a text; `path` serves in messages.
    static AdRules Parse(std::string_view text, std::string_view path);
};

}  // namespace nest
