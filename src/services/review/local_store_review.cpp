/*
 * Answers both steps through the service queue. A ticket's number is the launch count plus one, so
 * the first is "review-1", and it stays the same until a launch succeeds.
 */
#include "services/review/local_store_review.h"

#include "services/service_error.h"
#include "services/service_queue.h"

namespace nest {

Reply<ReviewTicket> LocalStoreReview::RequestReviewFlow() {
    return queue_.Answer<ReviewTicket>(
        [this] { return ReviewTicket{"review-" + std::to_string(launched_ + 1)}; });
}

Reply<Done> LocalStoreReview::LaunchReviewFlow(ReviewTicket ticket) {
    return queue_.Answer<Done>([this, ticket] {
        // Thrown before the count goes up, so a refused launch isn't counted.
        if (ticket.id.empty()) throw ServiceError(ServiceErrorCode::InvalidArgument, "no review ticket");
        ++launched_;
        return Done{};
    });
}

}  // namespace nest
