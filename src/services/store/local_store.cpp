/*
 * Sells products through a `PurchaseSheet` and keeps each completed purchase in a file until the
 * game confirms it. `Initialize` must have succeeded before `InitiatePurchase` can open the sheet;
 * the sheet's answer then leads to `Fail` or to `Complete`, which saves the purchase before it is
 * reported. Results reach the game through `ServiceQueue`, not from inside the call that caused
 * them. `products_` is the catalogue in memory, while the pending list is read from the file each
 * time it is needed.
 */
#include "services/store/local_store.h"

#include <cctype>
#include <utility>

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/data/data_folder.h"
#include "engine/data/json.h"
#include "engine/data/log.h"
#include "services/service_queue.h"
#include "services/service_switches.h"

namespace nest {

namespace {
constexpr const char* kPackage = "cc.varnel.nestgrove";
constexpr const char* kStoreName = "GooglePlay";
// The mode of the store switch that turns a tap on Buy into `PaymentDeclined`.
constexpr std::string_view kDecline = "decline";

/// "cc.varnel.nestgrove.gem_pack_2" reads "Gem Pack 2".
std::string TitleOf(const std::string& id) {
    // An id without a dot is used whole.
    const std::size_t dot = id.rfind('.');
    std::string title = dot == std::string::npos ? id : id.substr(dot + 1);
    bool wordStart = true;
    for (char& c : title) {
        if (c == '_') c = ' ';
        if (wordStart) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        wordStart = c == ' ';
    }
    return title;
}

// The receipt is JSON nested as text: the purchase is a string inside the payload, and the payload
// a string inside the receipt, so a reader parses one level at a time. `product` must already have
// its transaction id.
std::string Receipt(const StoreProduct& product, int order) {
    const std::string token = fmt::format("local-token-{}-{}", order, product.id);
    JsonValue purchase = JsonValue::MakeObject();
    purchase.Add("orderId", product.transactionID);
    purchase.Add("packageName", kPackage);
    purchase.Add("productId", product.id);
    purchase.Add("purchaseState", 0);
    purchase.Add("purchaseToken", token);
    JsonValue payload = JsonValue::MakeObject();
    payload.Add("json", purchase.Dump());
    payload.Add("signature", fmt::format("local-signature-{}", order));
    return ToJson(TransactionReceipt{kStoreName, product.transactionID, payload.Dump()});
}
}  // namespace

LocalStore::LocalStore(DataFolder& folder, Object& host, ServiceQueue& queue, const ServiceSwitches& switches)
    : folder_(folder), queue_(queue), switches_(switches) {
    PurchaseSheet& sheet = PurchaseSheet::Create(host);
    sheet_ = Handle<PurchaseSheet>(&sheet);
    sheet.OnAnswered.AddWatched(queue_.GetWatch(), [this](bool buy) { OnSheetAnswered(buy); });
}

// A missing or unreadable file counts as no purchases, with order numbers starting at 1. The
// unreadable one is also logged.
LocalStore::Saved LocalStore::Load() const {
    const auto text = folder_.Read(kFileName);
    if (!text) return {};
    try {
        return FromJson<Saved>(*text);
    } catch (const std::exception& e) {
        LogError("The store's pending purchases could not be read: {}", e.what());
        return {};
    }
}

void LocalStore::Write(const Saved& saved) {
    if (!folder_.WriteAtomic(kFileName, ToJson(saved)))
        LogError("The store's pending purchases could not be written");
}

std::vector<StoreProduct> LocalStore::Pending() const {
    return Load().Pending;
}

void LocalStore::Initialize(const std::vector<StoreProductDefinition>& products) {
    // Repeated calls are ignored while one is under way or after success. After a failure neither
    // flag is set, so the game may try again.
    if (initializing_ || initialized_) return;
    initializing_ = true;
    queue_.Later([this, products] {
        initializing_ = false;
        if (switches_.IsFailing(ServiceName::Store)) {
            OnInitializeFailed("PurchasingUnavailable");
            return;
        }
        for (const StoreProductDefinition& definition : products) {
            // Creates the entry or reuses it, so when an id occurs twice the later definition
            // wins.
            StoreProduct& product = products_[definition.id];
            product.id = definition.id;
            product.metadata = {definition.price, fmt::format("${:.2f}", definition.price), kCurrency,
                                TitleOf(definition.id)};
        }
        // Set before the event, so a handler of `OnInitialized` can already start a purchase.
        initialized_ = true;
        OnInitialized();
        // What was bought and never confirmed comes again, oldest first, as after any restart.
        for (const StoreProduct& pending : Load().Pending)
            queue_.Later([this, pending] { OnProcessPurchase(pending); });
    });
}

// Null for an unknown id. The pointer leads into `products_`, whose map entries do not move when
// others are added.
const StoreProduct* LocalStore::GetProduct(const std::string& id) const {
    const auto found = products_.find(id);
    return found == products_.end() ? nullptr : &found->second;
}

// Reports with the full product when it is known, else with a blank one that carries just the id,
// so the handler can tell which purchase failed.
void LocalStore::Fail(const std::string& id, StoreFailure reason) {
    StoreProduct product;
    if (const StoreProduct* known = GetProduct(id)) product = *known;
    product.id = id;
    queue_.Later([this, product, reason] { OnPurchaseFailed(product, reason); });
}

void LocalStore::InitiatePurchase(const std::string& id) {
    if (!initialized_ || switches_.IsFailing(ServiceName::Store))
        return Fail(id, StoreFailure::PurchasingUnavailable);
    const StoreProduct* product = GetProduct(id);
    if (!product) return Fail(id, StoreFailure::ProductUnavailable);
    // One sale at a time: `selling_` has room for a single id, and a second one would overwrite
    // the product on the sheet.
    if (sheet_->IsShowing()) return Fail(id, StoreFailure::ExistingPurchasePending);
    selling_ = id;
    sheet_->Show(product->metadata.localizedTitle, product->metadata.localizedPriceString);
}

StoreProduct LocalStore::Complete(const StoreProduct& product) {
    Saved saved = Load();
    // The next number is saved along with the list and does not go back when purchases are
    // confirmed, so later orders get fresh numbers.
    const int order = saved.NextOrder++;
    StoreProduct bought = product;
    // Order 1 gives "GPA.3301-0001-7919-00001" and order 2 gives "GPA.3302-0002-5838-00002", as 2
    // * 7919 = 15838 leaves 5838. The last part is the plain order number.
    bought.transactionID = fmt::format("GPA.{:04}-{:04}-{:04}-{:05}", 3300 + order % 7, order % 10000,
                                       (order * 7919) % 10000, order);
    bought.hasReceipt = true;
    // Built after the transaction id is set, because the receipt quotes it.
    bought.receipt = Receipt(bought, order);
    // Kept before it is reported, so that a game ended in between still finds it pending.
    saved.Pending.push_back(bought);
    Write(saved);
    return bought;
}

void LocalStore::OnSheetAnswered(bool buy) {
    // Takes the id and clears the field in one step, so no answer leaves a stale product behind.
    const std::string id = std::exchange(selling_, {});
    if (!buy) return Fail(id, StoreFailure::UserCancelled);
    // Asked after the Cancel check, so a player who cancels gets `UserCancelled` even in this
    // mode.
    if (switches_.Mode(ServiceName::Store) == kDecline) return Fail(id, StoreFailure::PaymentDeclined);
    const StoreProduct* product = GetProduct(id);
    if (!product) return Fail(id, StoreFailure::ProductUnavailable);
    const StoreProduct bought = Complete(*product);
    // The same event also delivers unconfirmed purchases after a start, so the game handles both
    // in one place.
    queue_.Later([this, bought] { OnProcessPurchase(bought); });
}

void LocalStore::ConfirmPendingPurchase(const StoreProduct& product) {
    Saved saved = Load();
    const std::size_t before = saved.Pending.size();
    // Matches the transaction and not the product, so two purchases of the same pack are confirmed
    // separately. An unknown transaction removes nothing and the file is not rewritten.
    std::erase_if(saved.Pending,
                  [&](const StoreProduct& p) { return p.transactionID == product.transactionID; });
    if (saved.Pending.size() != before) Write(saved);
}

void LocalStore::RestoreTransactions(std::function<void(bool)> callback) {
    // The answer is `false` each time, and comes through the queue; an empty callback is allowed.
    queue_.Later([callback] {
        if (callback) callback(false);
    });
}

}  // namespace nest
