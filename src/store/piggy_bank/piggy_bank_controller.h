#pragma once

#include "foundation/framework/singleton.h"

namespace nest {

/// The piggy bank: fills with a quarter gem a merge, breaks open for a price, and runs in cycles of
/// 72 hours.
// TODO(store): the bank itself; until it is built its purchases pay nothing of their own.
class PiggyBankController : public Singleton<PiggyBankController> {
public:
    /// The grant of the bank's own purchase, of its bonus offer and of its last-chance offer.
    void OnPurchaseFinished() {}
    void OnBonusOfferPurchaseFinished() {}
    void OnLastChanceOfferPurchaseFinished() {}
};

}  // namespace nest
