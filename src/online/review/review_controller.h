#pragma once

#include <string_view>

#include "foundation/framework/singleton.h"

namespace nest {

class UpgradeData;

/// Asks the store's review flow to invite a rating, once a run, when the player confirms the style
/// of the first room's featured upgrade.
// TODO(online): the flow's log lines and its error names.
class ReviewController : public Singleton<ReviewController> {
public:
    static constexpr std::string_view kReviewUpgrade = "LVL_0_5_NAME";

    /// Listener of confirmed premium styles; asks for the review the first time in a run that the
    /// featured upgrade's style is confirmed.
    void UpgradeShowReview(const UpgradeData& data);
    /// Whether this run has asked already.
    static bool Asked();

private:
    struct State {
        bool asked = false;
    };
    static State& S() { return App::Current().Static<State>(); }
};

}  // namespace nest
