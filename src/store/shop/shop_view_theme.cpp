#include "store/shop/shop_view_theme.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/kit/ui_node.h"

namespace nest {

void ShopViewTheme::Show(const std::string& banner, const std::string& title) {
    for (auto [image, sprite] :
         {std::pair{HeaderBanner.Get(), &banner}, std::pair{HeaderTitleBanner.Get(), &title}})
        if (image && !sprite->empty())
            ShowPicture(*image, *sprite, std::max(image->Rect().Size().x, image->Rect().Size().y));
}

void ShopViewTheme::SetSeasonalEventTheme() {
    // TODO(events): the current seasonal event's shop banner and banner title; until then the
    // standard pair stays up.
    Show(ShopBannerSprite, ShopTitleBannerSprite);
    SetShopTheme();
}

void ShopViewTheme::SetStandardTheme() {
    Show(ShopBannerSprite, ShopTitleBannerSprite);
    ResetShopTheme();
}

}  // namespace nest
