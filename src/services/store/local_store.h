#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "services/store/purchase_sheet.h"
#include "services/store/store.h"

namespace nest {

class DataFolder;
class Object;
class ServiceQueue;
class ServiceSwitches;

/// The store stand-in: sells in US dollars through a sheet of its own and charges nothing. Completed
/// purchases are kept in the data folder until confirmed, so a purchase that the game has not
/// confirmed is delivered again after a restart, as a real store does.
class LocalStore : public Store {
public:
    static constexpr const char* kFileName = "StorePurchases.json";
    static constexpr const char* kCurrency = "USD";

    LocalStore(DataFolder& folder, Object& host, ServiceQueue& queue, const ServiceSwitches& switches);

    void Initialize(const std::vector<StoreProductDefinition>& products) override;
    bool IsInitialized() const override { return initialized_; }
    const StoreProduct* GetProduct(const std::string& id) const override;
    void InitiatePurchase(const std::string& id) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;
    void RestoreTransactions(std::function<void(bool)> callback) override;
    bool IsAppleStore() const override { return false; }

    PurchaseSheet& Sheet() { return *sheet_; }
    /// The purchases completed and not yet confirmed, oldest first.
    std::vector<StoreProduct> Pending() const;

private:
    struct Saved {
        int NextOrder = 1;
        std::vector<StoreProduct> Pending;
        NEST_RECORD(NextOrder, Pending)
    };
    Saved Load() const;
    void Write(const Saved& saved);
    void OnSheetAnswered(bool buy);
    void Fail(const std::string& id, StoreFailure reason);
    StoreProduct Complete(const StoreProduct& product);

    DataFolder& folder_;
    ServiceQueue& queue_;
    const ServiceSwitches& switches_;
    Handle<PurchaseSheet> sheet_;
    bool initializing_ = false;
    bool initialized_ = false;
    std::map<std::string, StoreProduct> products_;
    /// The product on the sheet.
    std::string selling_;
};

}  // namespace nest
