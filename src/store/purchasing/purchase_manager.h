#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.h"
#include "foundation/framework/singleton.h"
#include "store/purchasing/iap_data.h"

namespace nest {

/// Why a purchase was refused or failed, as the store reports it.
enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

/// The one gateway to the store: buys a product, has its receipt verified, records the spending,
/// grants the goods and tells the game how each purchase goes. One instance serves every scene.
// TODO(store): the store connection, verification, the queue and the grant's bookkeeping; for now a
// purchase is granted on the next frame.
class PurchaseManager : public Singleton<PurchaseManager> {
public:
    Event<> OnPurchaseStarted;
    /// Every refusal and failure.
    Event<PurchaseFailureReason> OnPurchaseItemFailed;
    /// Per-purchase listeners: raised after the goods were granted, then dropped. A buyer adds its
    /// own right before `BuyProduct`.
    Event<> OnPurchaseSuccess;

    /// Starts a purchase of `record`; the record itself (an offer's bundle) is what is granted.
    void BuyProduct(std::shared_ptr<IAPData> record);
    bool IsInitialized() const;
    /// The store's localized price; before the store is ready "$" and the list price.
    std::string GetLocalizedPrice(const IAPData& record) const;
    void RestorePurchases(std::function<void(bool)> callback);
};

}  // namespace nest
