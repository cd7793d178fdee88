/*
 * Builds the shop's screen in code and hooks its parts to the components that run it.
 * BuildUIViewShop makes the canvas and popup, then the scrolling list with the banner and one
 * holder per section, at first hidden and without height. The item shop and the cards sold here
 * are then built into their holders, and the remaining holders are left hidden. The card builders
 * lay out widgets and pass on handles and product ids; prices and clicks are set in each
 * component's Setup.
 */
#include "store/shop/ui_view_shop.h"

#include <memory>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/kit/badge.h"
#include "foundation/kit/card.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/popup_frame.h"
#include "foundation/kit/scroll_list.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/scenes/screen_canvas.h"
#include "store/item_shop/item_shop_controller.h"
#include "store/item_shop/item_shop_layout.h"
#include "store/shop/bundle_card_layout.h"
#include "store/shop/iap_button.h"
#include "store/shop/iap_restore_purchase.h"
#include "store/shop/perm_bundle_ui.h"
#include "store/shop/remove_ads_button.h"
#include "store/shop/shop_products.h"
#include "store/shop/shop_view_theme.h"

namespace nest {

namespace {
// Over the energy refill (50), which stays open under it, and the daily missions (52); under
// messages (60), the gift pop-up (70) and the tutorials (75).
constexpr int kSortOrder = 55;
// Fits a 1080 × 1920 screen with the ribbon above it; taller screens keep it centred.
constexpr glm::vec2 kPanelSize{1000, 1640};
constexpr float kListGap = 36;
// Also taken off both sides of a section holder's width, which the cards below copy.
constexpr float kListPad = 30;
constexpr glm::vec2 kBannerSize{900, 300};
constexpr const char* kBannerSprite = "store/shop_banner";
// One name per ShopSection value, in the same order: the holder loop uses one index for both, so a
// new section needs its name at the matching place.
constexpr const char* kSectionNames[] = {"SpecialOffer", "Holiday",  "DailyDeal",  "WeekendDeal",
                                         "TrustFund",    "ItemShop", "PermBundle", "RemoveAds",
                                         "GemPacks",     "Restore"};

constexpr int kPackColumns = 3;
// Tall enough for three parts that do not overlap: measured from the pack's centre, the amount
// spans 120 to 180, the icon -73 to 97 and the price button -178 to -78. Changing one of these
// sizes means checking the others.
constexpr float kPackHeight = 380;
constexpr float kPackGap = 22;
constexpr float kPackIcon = 170;
constexpr glm::vec2 kPackPriceSize{236, 100};
constexpr glm::vec2 kPackAmountSize{240, 60};

constexpr float kRemoveAdsHeight = 360;
constexpr float kRemoveAdsIcon = 220;
constexpr const char* kRemoveAdsSprite = "store/remove_ads";
constexpr glm::vec2 kRemoveAdsBuy{280, 110};
// Room for three rows of contents over the price.
constexpr float kBundleHeight = 760;
constexpr glm::vec2 kRestoreSize{520, 100};

// Valid only once the loop in BuildUIViewShop has filled Sections, as the handle is dereferenced.
RectTransform& Holder(UIViewShop& view, ShopSection section) {
    return *view.Sections[static_cast<std::size_t>(section)];
}

/// Shows a holder sized to its card.
void Fit(RectTransform& holder, float height) {
    // The width stays as the list gave it; only the height, zero until now, is the card's.
    holder.sizeDelta = {holder.Size().x, height};
    holder.GetObject().SetActive(true);
}

void BuildGemPacks(RectTransform& holder, const std::vector<std::string>& packs) {
    const Theme& theme = Theme::Get(holder.GetApp());
    // Rounds up, so a part-filled row counts: 7 packs give 9 / 3 = 3 rows, 6 packs give 8 / 3 = 2.
    const int rows = (static_cast<int>(packs.size()) + kPackColumns - 1) / kPackColumns;
    // Gaps lie only between rows: 3 rows take 3 * 380 + 2 * 22 = 1184.
    const float gridHeight = rows * kPackHeight + (rows - 1) * kPackGap;
    const float height = theme.widgets.cardHeaderHeight + gridHeight + 3 * theme.panel.padding * 0.5f +
                         4 * theme.widgets.lineWidth;
    Fit(holder, height);
    Card card = BuildCard(holder, {holder.Size().x, height}, Strings::Get("SHOP_SECTION_GEMS"));
    // The packs share the card's width.
    const glm::vec2 grid{card.body->Size().x, gridHeight};
    // The width left after the two gaps, split in three: a grid 944 wide gives packs of 300.
    const glm::vec2 packSize{(grid.x - (kPackColumns - 1) * kPackGap) / kPackColumns, kPackHeight};
    RectTransform& packsRect = AddUiChild(*card.body, "Packs", grid);
    for (int i = 0; i < static_cast<int>(packs.size()); ++i) {
        RectTransform& pack = AddUiChild(packsRect, "GemPack" + std::to_string(i + 1), packSize);
        // Offsets from the grid's centre, filled left to right from the top row. With two rows,
        // pack 4 (the fifth) is in column 1 and row 1, so x = 0 and y = (0.5 - 1) * 402 = -201.
        // The row relies on i / kPackColumns being an integer division.
        pack.anchoredPosition = {(i % kPackColumns - (kPackColumns - 1) * 0.5f) * (packSize.x + kPackGap),
                                 ((rows - 1) * 0.5f - i / kPackColumns) * (packSize.y + kPackGap)};
        AddShape(pack, theme.colors.creamShade, theme.widgets.cornerRadius, theme.widgets.lineWidth,
                 theme.colors.creamLine);
        auto& button = pack.GetObject().AddComponent<IAPButton>();
        // Start looks the record up by this id, so it has to be set before Start runs.
        button.ProductId = packs[static_cast<std::size_t>(i)];

        RectTransform& amount = AddUiChild(pack, "Amount", kPackAmountSize);
        amount.anchorMin = amount.anchorMax = {0.5f, 1};
        amount.anchoredPosition = {0, -kPackAmountSize.y * 0.5f - 10};
        button.AmountText = AddLabel(amount, "", theme.fonts.body, theme.colors.white,
                                     theme.fonts.labelOutline, theme.colors.cocoa);
        RectTransform& icon = AddUiChild(pack, "Icon", {kPackIcon, kPackIcon});
        icon.anchoredPosition = {0, 12};
        button.Icon = AddPicture(icon, "kit/gem", kPackIcon);

        // The "0" stands until Setup writes a price; a pack whose product has no record keeps it
        // and gets no click handler.
        KitButton buy =
            BuildButton(pack, {.style = ButtonStyle::Green, .label = "0", .size = kPackPriceSize});
        buy.root->SetName("GemPackBuy" + std::to_string(i + 1));
        buy.rect->anchorMin = buy.rect->anchorMax = {0.5f, 0};
        buy.rect->anchoredPosition = {0, kPackPriceSize.y * 0.5f + 12};
        button.PriceText = buy.label;
        button.Button = buy.button;
    }
}

void BuildRemoveAds(UIViewShop& view, RectTransform& holder, const std::string& product) {
    Fit(holder, kRemoveAdsHeight);
    // The whole holder, so that OnOpen can hide the section and its room in the list together. Fit
    // has just shown it, and OnOpen decides again at each opening.
    view.RemoveAdsView = holder.GetObject();
    Card card = BuildCard(holder, {holder.Size().x, kRemoveAdsHeight}, Strings::Get("SHOP_SECTION_NO_ADS"));
    RectTransform& body = *card.body;
    RectTransform& icon = AddUiChild(body, "Icon", {kRemoveAdsIcon, kRemoveAdsIcon});
    icon.anchorMin = icon.anchorMax = {0, 0.5f};
    icon.anchoredPosition = {kRemoveAdsIcon * 0.5f + 10, 0};
    AddPicture(icon, kRemoveAdsSprite, kRemoveAdsIcon);
    // The column right of the icon: in a body 940 wide it is 680, from 260 to 940, which leaves 30
    // after the icon's edge at 230.
    const float right = body.Size().x - kRemoveAdsIcon - 40;
    // Stops 20 above the price button, which stands at the foot of the same column.
    RectTransform& text = AddUiChild(body, "Text", {right, body.Size().y - kRemoveAdsBuy.y - 20});
    text.anchorMin = text.anchorMax = {1, 1};
    text.anchoredPosition = {-right * 0.5f, -text.Size().y * 0.5f};
    BuildBodyText(text, Strings::Get("SHOP_NO_ADS_TEXT"), text.Size());
    KitButton buy = BuildButton(body, {.style = ButtonStyle::Green, .label = "$0", .size = kRemoveAdsBuy});
    buy.root->SetName("RemoveAdsBuy");
    buy.rect->anchorMin = buy.rect->anchorMax = {1, 0};
    // The same x as the text, so the button is centred under it.
    buy.rect->anchoredPosition = {-right * 0.5f, kRemoveAdsBuy.y * 0.5f};
    auto& button = holder.GetObject().AddComponent<RemoveAdsButton>();
    button.ProductId = product;
    button.PriceText = buy.label;
    button.Button = buy.button;
}

void BuildPermBundle(RectTransform& holder, const std::string& product) {
    Fit(holder, kBundleHeight);
    // Four slots, to match the size of the ItemInfo array that takes them below.
    BundleCard card = BuildBundleCard(holder, {.title = Strings::Get("SHOP_SECTION_BUNDLE"),
                                               .size = {holder.Size().x, kBundleHeight},
                                               .itemSlots = 4});
    card.buy.root->SetName("PermBundleBuy");
    // PermBundleUI has no countdown to drive this label.
    card.timer.root->SetActive(false);
    auto& bundle = holder.GetObject().AddComponent<PermBundleUI>();
    bundle.ProductId = product;
    bundle.Icon = card.icon;
    bundle.SaleTag = card.saleTag;
    bundle.PurchaseButton = card.buy.button;
    // The price is the buy button's own label, so RefreshLocalPrice writes straight onto the
    // button.
    bundle.CostText = card.buy.label;
    bundle.GemInfo = card.gemInfo;
    bundle.EnergyInfo = card.energyInfo;
    bundle.ItemInfo = card.items;
}

void BuildRestore(RectTransform& holder) {
    Fit(holder, kRestoreSize.y);
    KitButton button =
        BuildButton(holder, {.style = ButtonStyle::Cream, .label = "RESTORE PURCHASE", .size = kRestoreSize});
    button.root->SetName("RestoreButton");
    auto& restore = holder.GetObject().AddComponent<IAP_RestorePurchase>();
    restore.Text = button.label;
    restore.Button = button.button;
    // Called by hand because this component has no Start of its own. It must follow the two
    // handles above, since Setup skips a null one and the button would get no handler.
    restore.Setup();
}

}  // namespace

UIViewShop& BuildUIViewShop(Object& uiRoot) {
    RectTransform& canvas = AddScreenCanvas(uiRoot, "UIViewShop", kSortOrder);
    PopupFrame frame = BuildPopup(canvas, {.title = Strings::Get("SHOP_TITLE"), .size = kPanelSize});
    auto& view = canvas.GetObject().AddComponent<UIViewShop>();
    view.Frame = frame;
    view.CloseButton = frame.close.button;
    view.CanvasGroup = frame.group;

    RectTransform& area = AddStretchedChild(*frame.body, "Scroll");
    ScrollList list = AddVerticalScrollList(area, kListGap, kListPad);
    list.scroll->horizontal = false;
    view.Scroll = Handle<ScrollView>(list.scroll);

    auto& theme = canvas.GetObject().AddComponent<ShopViewTheme>();
    RectTransform& banner = AddUiChild(*list.list, "ShopBanner", kBannerSize);
    theme.HeaderBanner = AddPicture(banner, kBannerSprite, kBannerSize.x);
    theme.ShopBannerSprite = kBannerSprite;
    theme.HeaderTitleBanner = frame.ribbon;
    // Kept so that the theme can show the ribbon's own sprite again; without a ribbon the name is
    // empty, which ShopViewTheme::Show skips.
    theme.ShopTitleBannerSprite = frame.ribbon ? frame.ribbon->GetSprite().name : "";

    // The holders are all made before any card, so the list follows the enum's order even though
    // the gem packs are built before the sections above them.
    for (std::size_t i = 0; i < view.Sections.size(); ++i) {
        RectTransform& holder = AddUiChild(*list.list, kSectionNames[i], {area.Size().x - 2 * kListPad, 0});
        holder.GetObject().SetActive(false);
        view.Sections[i] = Handle<RectTransform>(&holder);
    }

    RectTransform& itemShop = Holder(view, ShopSection::ItemShop);
    // Shown without Fit, as no height is set for this section here.
    itemShop.GetObject().SetActive(true);
    view.ItemShop = BuildItemShop(itemShop);
    view.ItemShopParent = itemShop;

    // A local is enough: the components copy their ids out of it.
    const ShopProducts products = ShopProducts::Read();
    BuildGemPacks(Holder(view, ShopSection::GemPacks), products.GemPacks);
    BuildRemoveAds(view, Holder(view, ShopSection::RemoveAds), products.RemoveAds);
    BuildPermBundle(Holder(view, ShopSection::PermBundle), products.PermBundle);
    BuildRestore(Holder(view, ShopSection::Restore));
    return view;
}

// The order of entries matters, because OnOpen looks only at the first two badges. A null entry
// adds no badge and moves the later ones up: with {null, a, b}, those of a and b come first.
// Badges are appended, so a second call adds to the earlier ones.
void AddShopBadges(UIViewShop& shop, const std::vector<RectTransform*>& entries) {
    for (RectTransform* entry : entries) {
        if (!entry) continue;
        Badge badge = BuildBadge(*entry);
        badge.root->SetName("ShopBadge");
        badge.root->SetActive(false);
        shop.ShopNotifications.push_back(badge.root);
    }
}

}  // namespace nest
