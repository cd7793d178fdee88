#pragma once

#include <string>

#include "engine/core/routine.h"

namespace nest {

/// What the first step of the review flow hands to the second.
struct ReviewTicket {
    std::string id;
};

/// The store's in-app review flow, in two steps; the store decides whether a rating card shows.
/// Failures are `ServiceError`s, named by their code.
class StoreReview {
public:
    virtual ~StoreReview() = default;
    virtual Reply<ReviewTicket> RequestReviewFlow() = 0;
    virtual Reply<Done> LaunchReviewFlow(ReviewTicket ticket) = 0;
    /// How many review flows were launched in this run.
    virtual int TimesLaunched() const = 0;
};

}  // namespace nest
