#pragma once

#include "services/review/store_review.h"

namespace nest {

class ServiceQueue;

/// The review stand-in: both steps succeed on later frames and the launches are counted; the
/// rating sheet comes later.
class LocalStoreReview : public StoreReview {
public:
    explicit LocalStoreReview(ServiceQueue& queue) : queue_(queue) {}

    Reply<ReviewTicket> RequestReviewFlow() override;
    Reply<Done> LaunchReviewFlow(ReviewTicket ticket) override;
    int TimesLaunched() const override { return launched_; }

private:
    ServiceQueue& queue_;
    int launched_ = 0;
};

}  // namespace nest
