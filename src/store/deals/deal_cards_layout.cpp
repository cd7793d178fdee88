#include "store/deals/deal_cards_layout.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/kit/theme.h"
#include "foundation/localization/strings.h"
#include "store/deals/iap_daily_deal.h"
#include "store/deals/iap_weekend_deal.h"
#include "store/shop/ui_view_shop.h"

namespace nest {

namespace {

constexpr glm::vec2 kCardSize{960, 560};

/// A card of the deal's size in `holder`, which takes the card's height.
BundleCard BuildDealCard(RectTransform& holder, const std::string& title, glm::vec4 headerColor,
                         const char* name) {
    const glm::vec2 size{std::min(kCardSize.x, holder.Size().x), kCardSize.y};
    holder.sizeDelta = {holder.sizeDelta.x, size.y};
    BundleCard card =
        BuildBundleCard(holder, {.title = title, .size = size, .itemSlots = 2, .headerColor = headerColor});
    card.card.root->SetName(std::string(name) + "Card");
    card.buy.root->SetName(std::string(name) + "BuyButton");
    return card;
}

}  // namespace

DealCards BuildDealCards(UIViewShop& shop) {
    DealCards built;
    Object& root = shop.GetObject();

    RectTransform& dailyHolder = *shop.Sections[static_cast<std::size_t>(ShopSection::DailyDeal)];
    dailyHolder.GetObject().SetActive(true);
    auto& daily = root.CreateChild("IAPDailyDeal").AddComponent<IAPDailyDeal>();
    daily.Card = BuildDealCard(dailyHolder, Strings::Get("DAILY_DEAL_TITLE"), {0, 0, 0, 0}, "DailyDeal");
    shop.DailyDeal = Handle<IAPDailyDeal>(&daily);
    built.daily = &daily;

    // The weekend's holder stays hidden until a weekend deal runs.
    RectTransform& weekendHolder = *shop.Sections[static_cast<std::size_t>(ShopSection::WeekendDeal)];
    auto& weekend = root.CreateChild("IAPWeekendDeal").AddComponent<IAPWeekendDeal>();
    // Its header takes the gems' purple, to stand apart from the daily card above it.
    const glm::vec4 header = Theme::Get(shop.GetApp()).buttons.purple.face;
    weekend.Card = BuildDealCard(weekendHolder, Strings::Get("WEEKEND_DEAL_TITLE"), header, "WeekendDeal");
    weekend.Holder = weekendHolder.GetObject();
    built.weekend = &weekend;
    return built;
}

}  // namespace nest
