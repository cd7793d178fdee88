#include "store/purchasing/purchase_manager.h"

#include <fmt/format.h>

#include "engine/core/routine.h"

namespace nest {

namespace {
Routine<> GrantNextFrame(std::shared_ptr<IAPData> record, Handle<PurchaseManager> self) {
    co_await NextFrame();
    if (!self) co_return;
    record->GivePurchase();
    self->OnPurchaseSuccess();
    co_await EndOfFrame();
    if (self) self->OnPurchaseSuccess.Clear();
}
}  // namespace

void PurchaseManager::BuyProduct(std::shared_ptr<IAPData> record) {
    if (!record) return;
    OnPurchaseStarted();
    StartRoutine(GrantNextFrame(std::move(record), Handle<PurchaseManager>(this)));
}

bool PurchaseManager::IsInitialized() const {
    return true;
}

std::string PurchaseManager::GetLocalizedPrice(const IAPData& record) const {
    return fmt::format("${}", record.Price);
}

void PurchaseManager::RestorePurchases(std::function<void(bool)> callback) {
    if (callback) callback(false);
}

}  // namespace nest
