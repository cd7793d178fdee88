/*
 * Looks up a gem pack's catalogue record, draws it with the bare list price, then lets Update swap
 * in the store's own price once it is ready.
 */
#include "store/shop/iap_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/kit/ui_node.h"
#include "store/purchasing/purchase_manager.h"
#include "store/shop/local_price.h"
#include "store/shop/shop_products.h"

namespace nest {

void IAPButton::Start() {
    Data = ShopProduct(ProductId);
    Setup();
}

void IAPButton::Setup() {
    if (!Data) return;
    if (Button) {
        // Dropped first, so that a second Setup does not leave one press buying twice.
        Button->OnClick.RemoveOwner(*this);
        Button->OnClick.Add(*this, [this] { Buy(); });
    }
    if (Icon) ShowPicture(*Icon, Data->Sprite, Icon->Rect().Size().y);
    // 50 gems show as "+50"; a product without gems leaves the line blank.
    if (AmountText) AmountText->text = Data->Gems > 0 ? "+" + std::to_string(Data->Gems) : "";
    if (PriceText) PriceText->text = BarePrice(*Data);
    priceLocal = false;
}

void IAPButton::Update() {
    RefreshLocalPrice(priceLocal, PriceText.Get(), Data.get());
}

void IAPButton::Buy() {
    if (Data) PurchaseManager::Instance().BuyProduct(Data);
}

}  // namespace nest
