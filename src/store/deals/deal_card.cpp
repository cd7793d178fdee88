/*
 * Fills a deal's card from a catalogue record and swaps its price button for the sold-out plate.
 * Both deals call these functions on cards they own. Nothing is remembered between calls, and a
 * part that a card lacks is skipped.
 */
#include "store/deals/deal_card.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/kit/ui_node.h"
#include "store/purchasing/purchase_manager.h"

namespace nest {

namespace {
/// A deal's card shows two pieces at most.
constexpr std::size_t kItemWidgets = 2;
}  // namespace

void ShowDealBundle(const BundleCard& card, const IAPData& record, bool marks) {
    if (card.buy.label) card.buy.label->text = PurchaseManager::Instance().GetLocalizedPrice(record);
    if (card.icon) ShowPicture(*card.icon, record.Sprite, card.icon->Rect().Size().x);
    // Every widget starts hidden, so that a smaller bundle shows nothing of the one before it.
    for (std::size_t i = 0; i < kItemWidgets; ++i)
        if (card.items[i]) card.items[i]->GetObject().SetActive(false);
    if (card.gemInfo) card.gemInfo->GetObject().SetActive(false);
    if (card.energyInfo) card.energyInfo->GetObject().SetActive(false);
    if (card.removeAdsMark) card.removeAdsMark->SetActive(false);
    // Nothing here switches the gem, energy or piece widgets back on. That is left to each Setup,
    // which must therefore run after the hiding above.
    if (card.gemInfo) card.gemInfo->Setup(record.Gems);
    if (card.energyInfo) card.energyInfo->Setup(record.Energy, record.InfiniteEnergy);
    // With one reward the second widget stays hidden; with three, the third is not shown.
    for (std::size_t i = 0; i < kItemWidgets && i < record.Rewards.size(); ++i) {
        const IAPReward& reward = record.Rewards[i];
        if (card.items[i]) card.items[i]->Setup(reward.RewardType, reward.RewardLevel, reward.Count);
    }
    // Without `marks` the remove-ads mark stays hidden and the sale tag is left as it was.
    if (!marks) return;
    if (card.removeAdsMark) card.removeAdsMark->SetActive(record.RemoveAds);
    if (card.saleTag) ShowSaleTag(*card.saleTag, record.SaleTag);
}

void ShowSoldOut(const BundleCard& card, bool soldOut) {
    if (card.soldOut) card.soldOut->SetActive(soldOut);
    if (card.buy.root) card.buy.root->SetActive(!soldOut);
}

}  // namespace nest
