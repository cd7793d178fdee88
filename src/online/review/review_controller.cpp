/*
 * Asks for a store review after one particular upgrade, in two steps: obtain a ticket, then launch
 * the flow with it.
 */
#include "online/review/review_controller.h"

#include "home/upgrades/upgrade_data.h"
#include "services/services.h"

namespace nest {

bool ReviewController::Asked() {
    return S().asked;
}

void ReviewController::UpgradeShowReview(const UpgradeData& data) {
    if (data.Name != kReviewUpgrade || S().asked) return;
    // Set before the reply arrives, so a failed request is not repeated in this run.
    S().asked = true;
    StoreReview& review = GetServices().GetStoreReview();
    review.RequestReviewFlow().Then([&review](const Reply<ReviewTicket>& ticket) {
        if (ticket.Failed()) return;
        review.LaunchReviewFlow(ticket.Value());
    });
}

}  // namespace nest
