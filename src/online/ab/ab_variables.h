#pragma once

#include <string>

namespace nest {

/// The remote experiment values of this run, with the defaults that hold when none arrive.
struct ABVariables {
    std::string ab_experiment_name;
    /// 1: the interstitial delay doubles from task list 4 on. Never loaded.
    int InterDelayAdGroup = 1;
    /// Not 0: the generous bubble and generator-refill values. Never loaded.
    int RVGroup = 1;
    /// Seconds between interstitials.
    int InterTimer = 45;
    /// Chooses the milestone offer; 0 at every load.
    int StarterPackGroup = 0;
    /// Not 0: a merge into a high level may show an interstitial. Never loaded.
    int MergeInter = 1;
    /// The trust fund tier group; the trust fund may replace it by the group stored with a fund.
    int TrustFundGroup = 0;
    /// What was loaded and from where, for the debug screen.
    std::string Debug = "A/B Data - not loaded";
};

}  // namespace nest
