#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "foundation/framework/singleton.h"
#include "services/analytics/attribution.h"
#include "services/store/store.h"
#include "store/purchasing/iap_data.h"

namespace nest {

class IAPDatabase;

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
///
/// The store is told a purchase is done only after its goods are saved (or it failed), and the
/// grant's save carries the transaction id, so a purchase the store delivers again after the game
/// was ended is granted exactly once.
class PurchaseManager : public Singleton<PurchaseManager> {
public:
    static constexpr const char* kRemoveAds = "cc.varnel.nestgrove.removeads";
    static constexpr const char* kRemoveAdsBundle = "cc.varnel.nestgrove.removeadsbundle";
    /// Granted transaction ids the main save keeps; a store delivers again only the unconfirmed few.
    static constexpr std::size_t kKeptTransactions = 100;

    Handle<IAPDatabase> IAPDb;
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
    /// Grants the purchase in hand at the end of the frame.
    void ClaimPurchasedProducts();
    void ResetVariables();
    /// The attribution service is ready: the purchases waiting for it are verified, oldest first.
    void OnAdjustInitialized();
    /// A purchase handed to the store, being verified or being granted.
    bool IsBusy() const { return _isPurchasing || _isVerifying || claiming_; }
    /// Whether a purchase of the product `id` is in hand or waits in the queue, also one the store
    /// delivered again without a buyer.
    bool HoldsPurchaseOf(const std::string& id) const;

    // What the store reports.
    void OnInitialized();
    void OnInitializeFailed(const std::string& reason);
    void ProcessPurchase(const StoreProduct& product);
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason);

protected:
    void Initialize() override;

private:
    /// A completed purchase with the record it grants.
    struct Purchase {
        StoreProduct product;
        std::shared_ptr<IAPData> record;
    };

    void InitializePurchasing();
    bool CheckBuyRequirements();
    std::shared_ptr<IAPData> TryGetCurrentIAPData(const std::string& id);
    void ProcessPurchaseVerification(Purchase purchase);
    void OnVerificationResult(const PurchaseVerificationResult& result, double price,
                              const std::string& currency, const std::string& transactionId,
                              const std::string& productId);
    void OnVerifyPaymentRequestFinished(VerificationState state);
    void ConfirmPendingPurchase(const StoreProduct& product);
    void GivePurchase();
    void RecordDDNAIAPTransaction();
    void ShowFailMessage(PurchaseFailureReason reason);
    void Fail(PurchaseFailureReason reason);
    /// Drops the success listeners added since the purchase in hand began: a refused buyer's.
    void WithdrawLaterListeners();
    /// The id the next success listener will get.
    Subscription NextListener();
    static bool AlreadyGranted(const std::string& transactionId);
    Routine<> DelayPurchaseClaim();
    Routine<> ProcessVerificationQueue();

    bool _isInitializing = false;
    bool _isPurchasing = false;
    bool _isVerifying = false;
    bool claiming_ = false;
    bool queueRunning_ = false;
    std::shared_ptr<IAPData> _currentIAPData;
    std::optional<StoreProduct> _currentProduct;
    bool _isAppleStore = false;
    std::deque<Purchase> _pendingPurchases;
    RoutineHandle ProcessVerificationRoutine;
    Subscription listenersFrom_ = 0;
};

}  // namespace nest
