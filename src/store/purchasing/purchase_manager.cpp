/*
 * Takes purchases from the store's sheet to granted goods, one at a time. BuyProduct starts one,
 * the store answers into ProcessPurchase, the attribution service verifies the payment, and a
 * claim routine grants the record, confirms it to the store and fires OnPurchaseSuccess. Purchases
 * that arrive while another is in work, or before the attribution service is ready, wait in
 * _pendingPurchases for ProcessVerificationQueue. _currentProduct and _currentIAPData hold the one
 * in work, and _isPurchasing, _isVerifying and claiming_ mark its stage. Success listeners are
 * meant for one purchase and are cleared after its claim.
 */
#include "store/purchasing/purchase_manager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "board/merge/catalogue.h"
#include "economy/energy/energy_manager.h"
#include "economy/levels/level_controller.h"
#include "economy/rewards/reward_controller.h"
#include "economy/wallets/currency_manager.h"
#include "engine/core/scene.h"
#include "engine/data/json.h"
#include "engine/data/log.h"
#include "engine/time/clock.h"
#include "foundation/dialogs/ui_view_message.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/startup/game_init.h"
#include "online/ads/ad_mgr.h"
#include "services/analytics/analytics_product.h"
#include "services/services.h"
#include "store/purchasing/iap_database.h"

namespace nest {

namespace {
constexpr const char* kCallbackObject = "PurchaseManager";
constexpr const char* kFailedKey = "PURCHASE_FAILED";
constexpr const char* kInitializingText =
    "Purchasing is still initializing.\n\nPlease try again in a few moments or check your internet "
    "connection.";
constexpr const char* kGooglePlay = "GooglePlay";
constexpr const char* kAppleAppStore = "AppleAppStore";
constexpr int kMinorUnits = 100;

Store& GetStore() {
    return GetServices().GetStore();
}

/// The purchase token inside a receipt; empty when any level is missing.
std::string PurchaseToken(const std::string& receipt) {
    // Text that does not parse, a missing key and a value that is not a string all give an empty
    // string, so the calls can be nested without checks between them.
    const auto field = [](const std::string& text, const char* key) -> std::string {
        const auto json = JsonValue::Parse(text);
        const JsonValue* value = json ? json->Find(key) : nullptr;
        const std::string* found = value ? value->GetString() : nullptr;
        return found ? *found : std::string();
    };
    // Each level is JSON packed as a string inside the one before: the receipt's Payload is parsed
    // for json, and that again for purchaseToken.
    return field(field(field(receipt, "Payload"), "json"), "purchaseToken");
}

/// The grant needs the main save and the reward stack of the board scene it fills.
bool ReadyToGrant() {
    return PersistentData::IsLoaded() && (RewardController::Registered() || SaveManager::IsEventBoard());
}
}  // namespace

// The order matters: InitializePurchasing walks the records of IAPDb, so the database handle comes
// first, and it returns early when _isInitializing is set, so the flags are reset before it.
void PurchaseManager::Initialize() {
    // The layer and its catalogue serve the event-board scene too.
    Scenes& scenes = GetApp().GetScenes();
    IAPDb = Handle<IAPDatabase>(&IAPDatabase::Instance());
    // Only an object without a parent, and not yet in the persistent scene, is moved there.
    for (Object* object : {&GetObject(), &IAPDb->GetObject()})
        if (!object->Parent() && &object->GetScene() != &scenes.Persistent()) scenes.KeepAcrossLoads(*object);
    ResetVariables();
    InitializePurchasing();
    GameInit::OnAdjustInitialized().Add(*this, [this] { OnAdjustInitialized(); });
}

// Covers only the purchase in work; waiting purchases, claiming_ and queueRunning_ keep their
// values.
void PurchaseManager::ResetVariables() {
    _isVerifying = false;
    _isInitializing = false;
    _isPurchasing = false;
    _currentIAPData = nullptr;
    _currentProduct.reset();
}

void PurchaseManager::InitializePurchasing() {
    // Keeps a call made during an initialization, or after a successful one, from subscribing the
    // handlers below a second time.
    if (IsInitialized() || _isInitializing) return;
    _isInitializing = true;
    OnPurchaseItemFailed.Add(*this, [this](PurchaseFailureReason reason) { ShowFailMessage(reason); });
    Store& store = GetStore();
    _isAppleStore = store.IsAppleStore();
    store.OnInitialized.Add(*this, [this] { OnInitialized(); });
    store.OnInitializeFailed.Add(*this, [this](const std::string& reason) { OnInitializeFailed(reason); });
    store.OnProcessPurchase.Add(*this, [this](const StoreProduct& product) { ProcessPurchase(product); });
    store.OnPurchaseFailed.Add(*this, [this](const StoreProduct& product, StoreFailure reason) {
        // The reason is carried over by number, so StoreFailure and PurchaseFailureReason must
        // keep the same values for the same reasons. The cast from ConsumeType to StoreProductKind
        // below needs the same.
        OnPurchaseFailed(product, static_cast<PurchaseFailureReason>(reason));
    });
    std::vector<StoreProductDefinition> products;
    for (const auto& record : IAPDb->Data)
        products.push_back({record->Id, static_cast<StoreProductKind>(record->ConsumeType), record->Price});
    // Comes last, when all handlers are subscribed, so that an answer given during the call is not
    // missed.
    store.Initialize(products);
}

void PurchaseManager::OnInitialized() {
    _isInitializing = false;
    LogInfo("[IAP] Purchasing initialized");
}

void PurchaseManager::OnInitializeFailed(const std::string& reason) {
    LogWarning("[IAP] OnInitializeFailed reason:{}", reason);
    // Lowered on failure too, or the guard in InitializePurchasing would turn away each later try.
    _isInitializing = false;
}

bool PurchaseManager::IsInitialized() const {
    return GetServices().GetStore().IsInitialized();
}

// The store's own price text is preferred, as it is in the player's currency. Before the store is
// ready, or for a product it does not know, the list price is shown in dollars: 4.99 becomes
// $4.99.
std::string PurchaseManager::GetLocalizedPrice(const IAPData& record) const {
    if (IsInitialized())
        if (const StoreProduct* product = GetServices().GetStore().GetProduct(record.Id))
            return product->metadata.localizedPriceString;
    return fmt::format("${}", record.Price);
}

// Finds the id that the next listener will get by adding an empty one and removing it again. This
// relies on ids rising by one: if the probe gets 7, the next listener gets 8.
Subscription PurchaseManager::NextListener() {
    const Subscription probe = OnPurchaseSuccess.AddWatched(Watch(), [] {});
    OnPurchaseSuccess.Remove(probe);
    return probe + 1;
}

// Removes the listeners added since the purchase in hand began. With listenersFrom_ at 8, a
// refused buyer's listener has id 8, the new probe takes 9 and the end is 10, so 8 and 9 are
// removed. The probe's id is already gone by then, so Remove has to accept an id that no longer
// exists.
void PurchaseManager::WithdrawLaterListeners() {
    const Subscription end = NextListener();
    for (Subscription id = listenersFrom_; id < end; ++id) OnPurchaseSuccess.Remove(id);
}

// Both refusals drop success listeners, but not the same ones. Without a ready store all of them
// go; with a purchase in hand only the later ones go, because the earlier ones still wait for that
// purchase.
bool PurchaseManager::CheckBuyRequirements() {
    if (!IsInitialized()) {
        OnPurchaseSuccess.Clear();
        OnPurchaseItemFailed(PurchaseFailureReason::PurchasingUnavailable);
        return false;
    }
    if (IsBusy()) {
        // The refused buyer's listener would otherwise run at the claim of the purchase in hand.
        WithdrawLaterListeners();
        OnPurchaseItemFailed(PurchaseFailureReason::ExistingPurchasePending);
        return false;
    }
    return true;
}

// A buyer has to add its OnPurchaseSuccess listener before calling this. The mark taken here then
// counts it as belonging to this purchase, and listeners added later as belonging to someone else.
void PurchaseManager::BuyProduct(std::shared_ptr<IAPData> record) {
    if (!record || !CheckBuyRequirements()) return;
    OnPurchaseStarted();
    listenersFrom_ = NextListener();
    // The record and the flag are set before the store is called, because ProcessPurchase compares
    // both with the delivered product and the answer may come during the call.
    _currentIAPData = std::move(record);
    _isPurchasing = true;
    GetStore().InitiatePurchase(_currentIAPData->Id);
}

// More than a lookup: unless the current record already has this id, it is replaced, with null
// when the id is unknown. Call it only when no other purchase owns _currentIAPData.
std::shared_ptr<IAPData> PurchaseManager::TryGetCurrentIAPData(const std::string& id) {
    if (_currentIAPData && _currentIAPData->Id == id) return _currentIAPData;
    if (!IAPDb) IAPDb = Handle<IAPDatabase>(&IAPDatabase::Instance());
    _currentIAPData = IAPDb->GetIAPDataWithId(id);
    return _currentIAPData;
}

// An empty transaction id never counts as granted, so purchases without an id are not taken for
// one another.
bool PurchaseManager::AlreadyGranted(const std::string& transactionId) {
    const auto& granted = PersistentData::Data().GrantedTransactions;
    return !transactionId.empty() &&
           std::find(granted.begin(), granted.end(), transactionId) != granted.end();
}

// The listeners go before the failure is announced, so one that a failure handler adds for a new
// try is not wiped.
void PurchaseManager::Fail(PurchaseFailureReason reason) {
    OnPurchaseSuccess.Clear();
    OnPurchaseItemFailed(reason);
}

// The current record counts only while busy, because OnPurchaseFailed leaves _currentIAPData set
// after the purchase has ended. Purchases still waiting in the queue are held too.
bool PurchaseManager::HoldsPurchaseOf(const std::string& id) const {
    if (IsBusy() &&
        ((_currentIAPData && _currentIAPData->Id == id) || (_currentProduct && _currentProduct->id == id)))
        return true;
    for (const Purchase& waiting : _pendingPurchases)
        if (waiting.product.id == id) return true;
    return false;
}

void PurchaseManager::ProcessPurchase(const StoreProduct& product) {
    // A purchase delivered again while another is on the store's sheet leaves that one in hand.
    const bool inHand = _isPurchasing && _currentIAPData && _currentIAPData->Id == product.id;
    if (inHand || !_isPurchasing) _isPurchasing = false;
    LogInfo("[IAP] OnProcessPurchase: {}", product.id);
    if (AlreadyGranted(product.transactionID)) {
        // Granted and saved before the game ended, but never confirmed.
        LogInfo("[IAP] Already granted: {}", product.id);
        GetStore().ConfirmPendingPurchase(product);
        return;
    }
    // This refusal and the ones below also confirm the purchase, so that the store does not keep
    // it pending. They call the store directly, because the class's own ConfirmPendingPurchase
    // ignores a product without a receipt.
    if (!product.hasReceipt) {
        LogError("[IAP] No Receipt");
        GetStore().ConfirmPendingPurchase(product);
        return Fail(PurchaseFailureReason::Unknown);
    }
    if (!product.availableToPurchase) {
        LogError("[IAP] Not Available To Purchase");
        GetStore().ConfirmPendingPurchase(product);
        return Fail(PurchaseFailureReason::ProductUnavailable);
    }
    // While another purchase is verified or granted the current record is that one's.
    std::shared_ptr<IAPData> record;
    if (inHand || !IsBusy())
        record = TryGetCurrentIAPData(product.id);
    else if (IAPDb)
        record = IAPDb->GetIAPDataWithId(product.id);
    if (!record) {
        LogError("[IAP] Invalid Store Product {}", product.id);
        GetStore().ConfirmPendingPurchase(product);
        return Fail(PurchaseFailureReason::ProductUnavailable);
    }
    Purchase purchase{product, record};
    // Verified at once only when nothing is in work and nothing waits; otherwise a new purchase
    // would overtake older ones in the queue.
    if (GameInit::AdjustInitialized() && !IsBusy() && _pendingPurchases.empty()) {
        ProcessPurchaseVerification(std::move(purchase));
        return;
    }
    _pendingPurchases.push_back(std::move(purchase));
    // Starts the queue if the attribution service is ready. If it is not, the handler added in
    // Initialize starts it later.
    if (GameInit::AdjustInitialized()) OnAdjustInitialized();
}

void PurchaseManager::OnAdjustInitialized() {
    // Reached from the service's event and from ProcessPurchase, so queueRunning_ keeps a second
    // routine from draining the same queue.
    if (_pendingPurchases.empty() || queueRunning_) return;
    queueRunning_ = true;
    ProcessVerificationRoutine = StartRoutine(ProcessVerificationQueue());
}

Routine<> PurchaseManager::ProcessVerificationQueue() {
    while (!_pendingPurchases.empty()) {
        // Each waits for the one before it to be granted, so it keeps its own product and record.
        auto ready = While([this] {
            return _isInitializing || _isPurchasing || _isVerifying || claiming_ ||
                   !GameInit::AdjustInitialized();
        });
        co_await ready;
        co_await EndOfFrame();
        // A new buy may have begun during the wait for the end of the frame, so the state is
        // tested again and the loop goes back to waiting if the manager is busy.
        if (_pendingPurchases.empty() || IsBusy()) continue;
        Purchase next = std::move(_pendingPurchases.front());
        _pendingPurchases.pop_front();
        ProcessPurchaseVerification(std::move(next));
    }
    // Lowered once the queue is empty, so the next purchase that has to wait can start a new
    // routine.
    queueRunning_ = false;
}

void PurchaseManager::ProcessPurchaseVerification(Purchase purchase) {
    // Stays set until OnVerifyPaymentRequestFinished, which holds back the queue while the answer
    // is awaited.
    _isVerifying = true;
    _currentProduct = std::move(purchase.product);
    _currentIAPData = std::move(purchase.record);
    const StoreProduct& product = *_currentProduct;
    // The callback gets its own copies, since product refers into _currentProduct, which may have
    // changed or been reset when the answer comes.
    const double price = product.metadata.localizedPrice;
    const std::string currency = product.metadata.isoCurrencyCode;
    const std::string transactionId = product.transactionID;
    const std::string productId = product.id;
    // The answer may come after this object is gone, so the callback holds a handle and tests it
    // instead of using this.
    Handle<PurchaseManager> self(this);
    GetServices().GetAttribution().VerifyAndroidPurchase(
        productId, PurchaseToken(product.receipt), "",
        [self, price, currency, transactionId, productId](const PurchaseVerificationResult& result) {
            if (self) self->OnVerificationResult(result, price, currency, transactionId, productId);
        },
        kCallbackObject);
}

void PurchaseManager::OnVerificationResult(const PurchaseVerificationResult& result, double price,
                                           const std::string& currency, const std::string& transactionId,
                                           const std::string& productId) {
    AttributionEvent event;
    const auto state = result.verificationState;
    // The missing state is tested first, as an empty optional must not be dereferenced. Revenue,
    // currency and transaction id are filled in only on the last branch, so an unverified, unknown
    // or failed purchase is reported without income.
    if (!state || *state == VerificationState::NotVerified) {
        event.token = "purchase_notverified";
    } else if (*state == VerificationState::Unknown) {
        event.token = "purchase_unknown";
    } else if (*state == VerificationState::Failed) {
        event.token = "purchase_failed";
    } else {
        event.token = "iap_purchase";
        event.revenue = price;
        event.currency = currency;
        event.transactionId = transactionId;
    }
    event.callbackParameters["productID"] = productId;
    event.callbackParameters["transactionID"] = transactionId;
    GetServices().GetAttribution().TrackEvent(event);
    // An answer without a state is taken as not verified, which grants, so that no paid purchase
    // is lost to the service's silence.
    OnVerifyPaymentRequestFinished(state.value_or(VerificationState::NotVerified));
}

void PurchaseManager::ConfirmPendingPurchase(const StoreProduct& product) {
    if (!IsInitialized() || !product.hasReceipt) return;
    LogInfo("[IAP] ConfirmPendingPurchase: {}", product.id);
    GetStore().ConfirmPendingPurchase(product);
}

// Only Failed refuses the purchase; any other state, Unknown and NotVerified included, goes on to
// the claim.
void PurchaseManager::OnVerifyPaymentRequestFinished(VerificationState state) {
    if (state == VerificationState::Failed) {
        LogWarning("[IAP] Verification Failed! Code: {}", static_cast<int>(state));
        if (_currentProduct) ConfirmPendingPurchase(*_currentProduct);
        OnPurchaseItemFailed(PurchaseFailureReason::PaymentDeclined);
        OnPurchaseSuccess.Clear();
    } else {
        LogInfo("[IAP] Verification Success! Code: {}", static_cast<int>(state));
        PurchaserData& purchaser = PersistentData::Data().PurchaserData;
        purchaser.LastSpendTime = GetApp().GetClock().UtcNow().ToString();
        if (_currentIAPData)
            purchaser.PurchaserBandValue(purchaser.PurchaserBandValue() + _currentIAPData->Price);
        purchaser.ValuePackTime.clear();
        // Ads are removed as soon as the payment is accepted, because the claim may still have to
        // wait for a scene it can fill.
        if (_currentProduct && (_currentProduct->id == kRemoveAds || _currentProduct->id == kRemoveAdsBundle))
            AdMgr::IAPRemoveAds();
        ClaimPurchasedProducts();
    }
    // Needs _currentProduct and _currentIAPData, which the claim routine resets. That routine
    // first waits for the end of the frame, so both are still set here.
    RecordDDNAIAPTransaction();
    _isVerifying = false;
}

void PurchaseManager::ClaimPurchasedProducts() {
    // Raised before the caller lowers _isVerifying, so the queue sees no gap between the two
    // stages in which it could start the next purchase.
    claiming_ = true;
    StartRoutine(DelayPurchaseClaim());
}

Routine<> PurchaseManager::DelayPurchaseClaim() {
    LogInfo("[IAP] Starting claim purchase");
    co_await EndOfFrame();
    // A purchase delivered again at start waits for the scene whose wallets and save it fills.
    auto ready = Until([] { return ReadyToGrant(); });
    if (!ReadyToGrant()) co_await ready;
    GivePurchase();
    // The product and record stay set into the next frame after OnPurchaseSuccess has fired.
    // claiming_ holds the queue back meanwhile; lowered before these waits, it would let the next
    // purchase into the same fields, and the lines below would wipe it.
    co_await NextFrame();
    co_await EndOfFrame();
    _currentIAPData = nullptr;
    _currentProduct.reset();
    OnPurchaseSuccess.Clear();
    claiming_ = false;
}

void PurchaseManager::GivePurchase() {
    if (!_currentProduct) return;
    // A copy, so the confirmation below still has the product if the grant or a listener changes
    // _currentProduct.
    const StoreProduct product = *_currentProduct;
    const std::shared_ptr<IAPData> record = TryGetCurrentIAPData(product.id);
    if (!record) {
        LogError("[IAP] Invalid Store Product {}", product.id);
        ConfirmPendingPurchase(product);
        OnPurchaseItemFailed(PurchaseFailureReason::ProductUnavailable);
        return;
    }
    LogInfo("[IAP] Claiming purchase: {}", record->Id);
    // Checked again here because a transaction can be delivered twice before its first grant. Both
    // deliveries pass the check in ProcessPurchase and wait in the queue; the second then finds
    // its id in the save and is only confirmed.
    if (!AlreadyGranted(product.transactionID)) {
        // The id goes into the save that the grant writes, with the goods.
        auto& granted = PersistentData::Data().GrantedTransactions;
        if (!product.transactionID.empty()) granted.push_back(product.transactionID);
        // Drops the oldest ids beyond kKeptTransactions. New ids are added at the end, so the one
        // just added is kept.
        if (granted.size() > kKeptTransactions)
            granted.erase(granted.begin(), granted.end() - static_cast<std::ptrdiff_t>(kKeptTransactions));
        record->GivePurchase();
    }
    // Confirmed only after the grant has written the save. If the game ends in between, the store
    // still holds the purchase as pending, and the saved id keeps a new delivery from granting it
    // twice.
    ConfirmPendingPurchase(product);
    OnPurchaseSuccess();
}

void PurchaseManager::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    LogInfo("[IAP] OnPurchaseFailed: {} reason {}", product.id, static_cast<int>(reason));
    // The listeners are cleared and the flag lowered before the announcement. A failure handler
    // that buys again at once would otherwise have its new listener and its new _isPurchasing
    // undone by these two lines.
    OnPurchaseSuccess.Clear();
    _isPurchasing = false;
    OnPurchaseItemFailed(reason);
}

void PurchaseManager::RecordDDNAIAPTransaction() {
    if (!_currentProduct) return;
    const StoreProduct& product = *_currentProduct;
    const StoreProductMetadata& meta = product.metadata;
    // Without a currency or a positive price there is nothing to report as spent, so no event is
    // sent.
    if (meta.isoCurrencyCode.empty() || meta.localizedPrice <= 0) return;
    AnalyticsProduct spent;
    // Sent as a whole number of hundredths. Rounding matters: 19.99 times 100 can land just under
    // 1999 in floating point, and a plain cast would then send 1998.
    spent.SetRealCurrency(meta.isoCurrencyCode,
                          static_cast<int>(std::lround(meta.localizedPrice * kMinorUnits)));
    AnalyticsProduct received;
    if (const IAPData* record = _currentIAPData.get()) {
        if (record->Gems > 0) received.AddVirtualCurrency("Gem", "PREMIUM", record->Gems);
        if (record->Energy > 0) received.AddItem("Energy", "ENERGY", record->Energy);
        if (record->InfiniteEnergy > 0) received.AddItem("Infinite Energy", "ENERGY", record->InfiniteEnergy);
        for (const IAPReward& reward : record->Rewards) {
            const PieceData* piece = Catalogue::Find(reward.RewardType);
            std::string type = MergeTypeName(reward.RewardType);
            // Taken as unsigned char because toupper is undefined for negative values, which a
            // plain char can hold.
            std::transform(type.begin(), type.end(), type.begin(),
                           [](unsigned char c) { return std::toupper(c); });
            // RewardLevel is 0-based, so with 5 levels 0 to 4 have a name. A level outside the
            // list, or a type missing from the catalogue, is reported under the type's name.
            const bool named =
                piece && reward.RewardLevel >= 0 && reward.RewardLevel < static_cast<int>(piece->Info.size());
            received.AddItem(named ? piece->Info[reward.RewardLevel].Name : MergeTypeName(reward.RewardType),
                             type, 1);
        }
    }
    AnalyticsEvent event("transaction");
    event.Add("transactionName", meta.localizedTitle);
    event.Add("transactionType", "PURCHASE");
    event.Add("transactionID", product.transactionID);
    event.Add("productID", product.id);
    event.Add("productsSpent", spent.ToJson());
    event.Add("productsReceived", received.ToJson());
    if (product.hasReceipt) {
        try {
            // The outer receipt names the store. Apple's payload is sent as it is, while Google
            // Play's is itself JSON that holds the purchase data and its signature. Parsing comes
            // before the fields are added, so a receipt that cannot be read leaves out all of them
            // and the event is still sent.
            const auto receipt = FromJson<TransactionReceipt>(product.receipt);
            if (receipt.Store == kAppleAppStore) {
                event.Add("transactionServer", "APPLE");
                event.Add("transactionReceipt", receipt.Payload);
            } else if (receipt.Store == kGooglePlay) {
                const auto google = FromJson<GooglePlayReceipt>(receipt.Payload);
                event.Add("transactionServer", "GOOGLE");
                event.Add("transactionReceipt", google.json);
                event.Add("transactionReceiptSignature", google.signature);
            }
        } catch (const std::exception&) {
            LogWarning("[IAP] The receipt of {} could not be read", product.id);
        }
    }
    const CumulativeCounts& counts = PersistentData::CumulativeCount();
    event.Add("player_level", LevelController::GetAge());
    // The balances are those before this purchase's goods, because the claim routine has not
    // granted anything yet.
    event.Add("balance_energy", EnergyManager::Energy());
    event.Add("balance_coins", CurrencyManager::Currency());
    event.Add("balance_crystals", CurrencyManager::Gems());
    event.Add("total_merged_items", counts.Merge);
    event.Add("total_energy_spent", counts.EnergyUsed);
    event.Add("total_coins_spent", counts.CoinsUsed);
    event.Add("total_crystals_spent", counts.GemsUsed);
    event.Add("total_coins_earned", counts.CoinsEarned);
    event.Add("total_crystals_earned", counts.GemsEarned);
    event.Add("total_tasks_completed", counts.Tasks);
    GetServices().GetProductAnalytics().RecordEvent(event);
    LogInfo("[IAP] Transaction sent: {}", product.id);
}

// Handles each failure announced through OnPurchaseItemFailed, whichever stage it comes from.
void PurchaseManager::ShowFailMessage(PurchaseFailureReason reason) {
    std::string text;
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            text = kInitializingText;
            break;
        case PurchaseFailureReason::ProductUnavailable:
            text = Strings::Get(kFailedKey) + "\n\nProduct Unavailable";
            break;
        case PurchaseFailureReason::SignatureInvalid:
        case PurchaseFailureReason::PaymentDeclined:
        case PurchaseFailureReason::Unknown:
            text = Strings::Get(kFailedKey);
            break;
        case PurchaseFailureReason::UserCancelled:
            text = Strings::Get(kFailedKey) + "\n\nUser Cancelled";
            break;
        // A pending or duplicate purchase leaves the text empty, so no message is shown: the
        // player already has a purchase under way, and its own result follows.
        case PurchaseFailureReason::ExistingPurchasePending:
        case PurchaseFailureReason::DuplicateTransaction:
            break;
    }
    if (!text.empty())
        UIViewMessage::ShowMessage(text, "ERROR", "OK", "", {}, {}, UIViewMessage::kAutoFontSize, nullptr,
                                   false);
}

// Only an Apple store is asked to restore; its result reaches the callback when the store answers.
// Before initialization and on other stores the callback gets false before this returns. An empty
// callback is allowed.
void PurchaseManager::RestorePurchases(std::function<void(bool)> callback) {
    if (!IsInitialized()) {
        LogInfo("[IAP] RestorePurchases FAIL. Not initialized.");
        if (callback) callback(false);
        return;
    }
    if (_isAppleStore) {
        LogInfo("[IAP] RestorePurchases started ...");
        GetStore().RestoreTransactions([callback](bool result) {
            LogInfo(
                "[IAP] RestorePurchases continuing: {}. If no further messages, no purchases available to "
                "restore.",
                result);
            if (callback) callback(result);
        });
        return;
    }
    LogInfo("[IAP] RestorePurchases FAIL. Not supported on this platform. Current = {}", "Android");
    if (callback) callback(false);
}

}  // namespace nest
