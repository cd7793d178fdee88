#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/data/record.h"

namespace nest {

/// How the store treats a product once bought; the values the store's console uses.
enum class StoreProductKind { Consumable = 0, NonConsumable = 1, Subscription = 2 };

/// Why the store refused or failed a purchase, as the store's own codes.
enum class StoreFailure {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

/// One product the game registers with the store.
struct StoreProductDefinition {
    std::string id;
    StoreProductKind kind = StoreProductKind::Consumable;
    /// What the product costs in US dollars, as set up in the store's console.
    double price = 0;
};

/// How the store describes a product in the player's currency.
struct StoreProductMetadata {
    double localizedPrice = 0;
    /// Such as "$4.99".
    std::string localizedPriceString;
    /// ISO 4217, such as "USD".
    std::string isoCurrencyCode;
    std::string localizedTitle;

    NEST_RECORD(localizedPrice, localizedPriceString, isoCurrencyCode, localizedTitle)
};

/// A product as the store reports it, with the purchase in hand when there is one.
struct StoreProduct {
    std::string id;
    bool availableToPurchase = true;
    bool hasReceipt = false;
    /// A `TransactionReceipt` as JSON text: `Store`, `TransactionID` and `Payload`.
    std::string receipt;
    std::string transactionID;
    StoreProductMetadata metadata;

    NEST_RECORD(id, availableToPurchase, hasReceipt, receipt, transactionID, metadata)
};

/// The receipt of one purchase; for "GooglePlay" its `Payload` is a `GooglePlayReceipt` as JSON text.
struct TransactionReceipt {
    std::string Store;
    std::string TransactionID;
    std::string Payload;

    NEST_RECORD(Store, TransactionID, Payload)
};

/// The Google receipt: `json` holds the purchase (with "purchaseToken") as JSON text.
struct GooglePlayReceipt {
    std::string json;
    std::string signature;

    NEST_RECORD(json, signature)
};

/// The in-app purchase service. A completed purchase stays pending, and is delivered again at every
/// initialisation, until the game confirms it. Its answers arrive on later frames.
class Store {
public:
    virtual ~Store() = default;

    /// Registers the products; answered by `OnInitialized` or `OnInitializeFailed`, once.
    virtual void Initialize(const std::vector<StoreProductDefinition>& products) = 0;
    virtual bool IsInitialized() const = 0;
    /// The registered product; null before initialisation or for an unknown id.
    virtual const StoreProduct* GetProduct(const std::string& id) const = 0;
    /// Opens the store's purchase of `id`; answered by `OnProcessPurchase` or `OnPurchaseFailed`.
    virtual void InitiatePurchase(const std::string& id) = 0;
    /// The game has what was bought: the store forgets the pending purchase.
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
    /// Earlier purchases again; only Apple's stores can, so others answer false.
    virtual void RestoreTransactions(std::function<void(bool)> callback) = 0;
    virtual bool IsAppleStore() const = 0;

    Event<> OnInitialized;
    /// With the reason as the store words it.
    Event<const std::string&> OnInitializeFailed;
    /// A completed purchase, also one delivered again or one the game did not start.
    Event<const StoreProduct&> OnProcessPurchase;
    Event<const StoreProduct&, StoreFailure> OnPurchaseFailed;
};

}  // namespace nest
