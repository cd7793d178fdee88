/*
 * Prices the ad removal card and buys its product on a press, with the store's own price replacing
 * the list price when ready.
 */
#include "store/shop/remove_ads_button.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "store/purchasing/purchase_manager.h"
#include "store/shop/local_price.h"
#include "store/shop/shop_products.h"

namespace nest {

void RemoveAdsButton::Start() {
    Data = ShopProduct(ProductId);
    Setup();
}

void RemoveAdsButton::Setup() {
    if (!Data) return;
    if (Button) {
        Button->OnClick.RemoveOwner(*this);
        Button->OnClick.Add(*this, [this] { Buy(); });
    }
    // A price of 4.99 reads "$4.99" until Update replaces the whole text, sign included.
    if (PriceText) PriceText->text = "$" + BarePrice(*Data);
    priceLocal = false;
}

void RemoveAdsButton::Update() {
    RefreshLocalPrice(priceLocal, PriceText.Get(), Data.get());
}

void RemoveAdsButton::Buy() {
    if (Data) PurchaseManager::Instance().BuyProduct(Data);
}

}  // namespace nest
