/*
 * Fills a bundle's card from its catalogue record and hands presses of its button to the purchase
 * manager. Setup does nothing without a record. Otherwise it draws the parts and clears
 * priceLocal, which lets Update write the price again when the store is ready.
 */
#include "store/shop/perm_bundle_ui.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/kit/ui_node.h"
#include "store/purchasing/purchase_manager.h"
#include "store/shop/amount_widgets.h"
#include "store/shop/bundle_card_layout.h"
#include "store/shop/local_price.h"
#include "store/shop/shop_products.h"

namespace nest {

void PermBundleUI::Start() {
    Data = ShopProduct(ProductId);
    Setup();
}

void PermBundleUI::Setup() {
    if (!Data) return;
    if (CostText) CostText->text = PurchaseManager::Instance().GetLocalizedPrice(*Data);
    if (Icon) ShowPicture(*Icon, Data->Sprite, Icon->Rect().Size().x);
    if (SaleTag) ShowSaleTag(*SaleTag, Data->SaleTag);
    for (const auto& item : ItemInfo)
        if (item) item->GetObject().SetActive(false);
    if (EnergyInfo) EnergyInfo->GetObject().SetActive(false);
    if (GemInfo) GemInfo->Setup(Data->Gems);
    if (EnergyInfo) EnergyInfo->Setup(Data->Energy, Data->InfiniteEnergy);
    // Stops at the shorter of the two lists: two rewards fill the first two slots and leave the
    // others hidden, and a fifth reward would not be shown.
    for (std::size_t i = 0; i < ItemInfo.size() && i < Data->Rewards.size(); ++i)
        if (ItemInfo[i])
            ItemInfo[i]->Setup(Data->Rewards[i].RewardType, Data->Rewards[i].RewardLevel,
                               Data->Rewards[i].Count);
    if (PurchaseButton) {
        // Keeps a repeated Setup from adding a second purchase to one press.
        PurchaseButton->OnClick.RemoveOwner(*this);
        PurchaseButton->OnClick.Add(*this, [this] { Buy(); });
    }
    priceLocal = false;
}

void PermBundleUI::Update() {
    RefreshLocalPrice(priceLocal, CostText.Get(), Data.get());
}

void PermBundleUI::Buy() {
    if (Data) PurchaseManager::Instance().BuyProduct(Data);
}

}  // namespace nest
