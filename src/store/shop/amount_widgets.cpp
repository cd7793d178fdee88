/*
 * Builds the picture-and-amount widgets for a bundle's contents and fills them in. The Build
 * functions start from BuildParts, which makes an inactive root with a square picture and an empty
 * label, then attach the component to that root and give it handles to the parts. Setup later
 * writes the amount, picks the picture and switches the root on. No path in Setup switches the
 * root off, so hiding a widget again is up to the code that holds it. Setup checks each handle
 * first, so a missing part is skipped.
 */
#include "store/shop/amount_widgets.h"

#include <string>

#include "board/merge/catalogue.h"
#include "board/merge/piece_data.h"
#include "board/merge_info/ui_view_merge_info.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"

namespace nest {

namespace {

// The gem pile shown for an amount: level 1 below 200, then 2, 3 and from 500 level 4.
constexpr int kGemPileSteps[] = {200, 300, 500};
// The energy picture: small below 200, medium below 300, large from there.
constexpr int kEnergySteps[] = {200, 300};
// The energy pictures are the energy chain's levels 1 to 3.
constexpr int kEnergyFirstLevel = 1;
// Share of the widget's height: a widget 96 high gets text of about 59.5, or the theme's minimum
// if that is larger.
constexpr float kAmountFontShare = 0.62f;
// Sizes only the visible "i" mark; the area that takes the touch is worked out separately in
// BuildItemInfo.
constexpr float kInfoButtonShare = 0.42f;

// A type that is not in the catalogue, or has no levels, falls back to the gem picture.
std::string PieceIcon(MergeType type, int level) {
    const PieceData* data = Catalogue::Find(type);
    if (!data || data->Info.empty()) return "kit/gem";
    // The level is used directly as the index. With four entries, level 9 becomes 3 and level -1
    // becomes 0. The empty check above matters here too: without it the upper bound would be -1,
    // below the lower one.
    const auto index =
        static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(data->Info.size()) - 1));
    return data->Info[index].Icon;
}

// Takes the size from the longer side of the image's present rect, so the rect must have its size
// before this is called.
void ShowSprite(Image& image, const std::string& sprite) {
    ShowPicture(image, sprite, std::max(image.Rect().Size().x, image.Rect().Size().y));
}

/// The picture at the left, square, as tall as the widget; the amount fills the rest.
struct Parts {
    // Plain pointers for use while building; the components keep handles instead.
    RectTransform* root;
    Image* icon;
    Text* amount;
};

// Both children hang from the middle of the root's left edge. For a size of 240 by 96 the picture
// is 96 square, centred at x = 48, and the amount is 144 wide, centred at 96 + 72 = 168. The width
// must exceed the height, or no room is left for the amount.
Parts BuildParts(RectTransform& parent, const char* name, glm::vec2 size, const std::string& sprite) {
    const Theme& theme = Theme::Get(parent.GetApp());
    RectTransform& root = AddUiChild(parent, name, size);
    RectTransform& iconRect = AddUiChild(root, "Icon", {size.y, size.y});
    iconRect.anchorMin = iconRect.anchorMax = {0, 0.5f};
    iconRect.anchoredPosition = {size.y * 0.5f, 0};
    Image& icon = AddPicture(iconRect, sprite, size.y);
    RectTransform& amountRect = AddUiChild(root, "Amount", {size.x - size.y, size.y});
    amountRect.anchorMin = amountRect.anchorMax = {0, 0.5f};
    amountRect.anchoredPosition = {size.y + (size.x - size.y) * 0.5f, 0};
    Text& amount = AddLabel(amountRect, "", std::max(Theme::kMinTextSize, size.y * kAmountFontShare),
                            theme.colors.white, theme.fonts.labelOutline, theme.colors.cocoa);
    amount.wrap = false;
    amount.horizontal = HorizontalAlign::Left;
    // Only the root is switched off, so Setup can bring back picture and label together through
    // one object.
    root.GetObject().SetActive(false);
    return {&root, &icon, &amount};
}

}  // namespace

// An amount of 0 or less returns before anything is touched: a new widget stays hidden, and one
// already shown keeps what it shows.
void IAPGemInfo::Setup(int amount) {
    if (amount <= 0) return;
    GetObject().SetActive(true);
    if (GemAmount) GemAmount->text = std::to_string(amount);
    // Each step reached adds a level: 250 passes only 200 and gives 2, while 500 passes all three
    // and gives 4. PieceIcon lowers the level if the chain is shorter.
    int level = 1;
    for (int step : kGemPileSteps)
        if (amount >= step) ++level;
    if (GemIcon) ShowSprite(*GemIcon, PieceIcon(MergeType::Gems, level));
}

// The two parts run in order and the second overrides the first, which is how the minutes win.
// With both values at 0 or less nothing changes.
void IAPEnergyInfo::Setup(int energy, int infiniteMinutes) {
    if (energy > 0) {
        // Counts the steps reached, which is also the index into EnergySprites: 150 gives 0, 250
        // gives 1 and 300 gives 2.
        int size = 0;
        for (int step : kEnergySteps)
            if (energy >= step) ++size;
        for (std::size_t i = 0; i < EnergySprites.size(); ++i)
            if (EnergySprites[i]) EnergySprites[i]->SetActive(static_cast<int>(i) == size);
        GetObject().SetActive(true);
        if (EnergyAmount) {
            // An earlier call with minutes may have switched the amount off.
            EnergyAmount->GetObject().SetActive(true);
            EnergyAmount->text = std::to_string(energy);
        }
        if (EnergyIcon) EnergyIcon->GetObject().SetActive(true);
        // Takes back the sign and timer of an earlier call; if this call has minutes as well, the
        // next part switches them on again.
        if (Infinity) Infinity->SetActive(false);
        if (InfiniteTimerText) InfiniteTimerText->GetObject().SetActive(false);
    }
    // Setup(50, 30) has written 50 by now; this part hides that amount and shows "30m" in its
    // place. Minutes are not turned into hours, so 90 reads "90m".
    if (infiniteMinutes > 0) {
        GetObject().SetActive(true);
        if (Infinity) Infinity->SetActive(true);
        if (InfiniteTimerText) {
            InfiniteTimerText->GetObject().SetActive(true);
            InfiniteTimerText->text = std::to_string(infiniteMinutes) + "m";
        }
        if (EnergyAmount) EnergyAmount->GetObject().SetActive(false);
        if (EnergyIcon) EnergyIcon->GetObject().SetActive(false);
    }
}

// Unlike the gem and currency widgets this one has no lower limit: a count of 0 is shown as "x0".
void IAPItemInfo::Setup(MergeType type, int level, int count) {
    GetObject().SetActive(true);
    if (Icon) ShowSprite(*Icon, PieceIcon(type, level));
    if (ItemAmountText) ItemAmountText->text = "x" + std::to_string(count);
    if (InfoButton) {
        // Setup may run again on the same widget. Without the clearing, one press would also open
        // the chains of the earlier pieces. The type and level are captured by value, and the
        // catalogue is searched only when the button is pressed.
        InfoButton->OnClick.Clear();
        InfoButton->OnClick.Add(
            *this, [type, level] { UIViewMergeInfo::DisplayMergeInfo(Catalogue::Find(type), level); });
    }
}

// Follows the same rule as the gems: 0 or less leaves the widget as it was.
void IAPEventCurrencyInfo::Setup(int amount) {
    if (amount <= 0) return;
    GetObject().SetActive(true);
    if (CurrencyAmount) CurrencyAmount->text = std::to_string(amount);
    // TODO(events): the current seasonal event's currency picture; until then the coin.
    if (CurrencyIcon) ShowSprite(*CurrencyIcon, "kit/coin");
}

IAPGemInfo& BuildGemInfo(RectTransform& parent, glm::vec2 size) {
    Parts parts = BuildParts(parent, "GemInfo", size, PieceIcon(MergeType::Gems, 1));
    // The component must sit on the root, because Setup switches its own object on to show the
    // whole widget.
    auto& info = parts.root->GetObject().AddComponent<IAPGemInfo>();
    info.GemAmount = Handle<Text>(parts.amount);
    info.GemIcon = Handle<Image>(parts.icon);
    return info;
}

// Stacks the alternatives in the same two places: the larger pictures and the infinity sign over
// the icon, the timer over the amount. The added ones start switched off, and Setup chooses among
// them.
IAPEnergyInfo& BuildEnergyInfo(RectTransform& parent, glm::vec2 size) {
    const Theme& theme = Theme::Get(parent.GetApp());
    Parts parts = BuildParts(parent, "EnergyInfo", size, PieceIcon(MergeType::Energy, kEnergyFirstLevel));
    auto& info = parts.root->GetObject().AddComponent<IAPEnergyInfo>();
    info.EnergyAmount = Handle<Text>(parts.amount);
    // The three sizes of picture sit where the icon is; the icon itself is the small one.
    RectTransform& iconRect = parts.icon->Rect();
    info.EnergyIcon = Handle<Image>(parts.icon);
    info.EnergySprites[0] = Handle<Object>(&iconRect.GetObject());
    // The index doubles as the step along the chain: 1 shows level 2 and 2 shows level 3.
    for (int i = 1; i < 3; ++i) {
        RectTransform& bigger = AddUiChild(*parts.root, "Energy" + std::to_string(i), iconRect.Size());
        bigger.anchorMin = bigger.anchorMax = iconRect.anchorMin;
        bigger.anchoredPosition = iconRect.anchoredPosition;
        AddPicture(bigger, PieceIcon(MergeType::Energy, kEnergyFirstLevel + i), size.y);
        bigger.GetObject().SetActive(false);
        info.EnergySprites[static_cast<std::size_t>(i)] = Handle<Object>(&bigger.GetObject());
    }
    RectTransform& infinity = AddUiChild(*parts.root, "Infinity", iconRect.Size());
    infinity.anchorMin = infinity.anchorMax = iconRect.anchorMin;
    infinity.anchoredPosition = iconRect.anchoredPosition;
    AddLabel(infinity, "\u221E", size.y * 0.9f, theme.colors.white, theme.fonts.labelOutline,
             theme.colors.cocoa)
        .wrap = false;
    infinity.GetObject().SetActive(false);
    info.Infinity = Handle<Object>(&infinity.GetObject());
    // Copies the amount's size, anchors, position and font size, so the text does not shift when
    // one replaces the other.
    RectTransform& timer = AddUiChild(*parts.root, "InfiniteTimer", parts.amount->Rect().Size());
    timer.anchorMin = timer.anchorMax = parts.amount->Rect().anchorMin;
    timer.anchoredPosition = parts.amount->Rect().anchoredPosition;
    Text& timerText = AddLabel(timer, "", parts.amount->fontSize, theme.colors.white,
                               theme.fonts.labelOutline, theme.colors.cocoa);
    timerText.wrap = false;
    timerText.horizontal = HorizontalAlign::Left;
    timer.GetObject().SetActive(false);
    info.InfiniteTimerText = Handle<Text>(&timerText);
    return info;
}

// The piece given here only fills the picture until Setup names the real one.
IAPItemInfo& BuildItemInfo(RectTransform& parent, glm::vec2 size) {
    Parts parts = BuildParts(parent, "ItemInfo", size, PieceIcon(MergeType::CoolerItem, 0));
    auto& info = parts.root->GetObject().AddComponent<IAPItemInfo>();
    info.Icon = Handle<Image>(parts.icon);
    info.ItemAmountText = Handle<Text>(parts.amount);
    // The whole picture is the info button, marked by a small round "i" in its corner that stays
    // clear of the amount beside it.
    const float side = std::max(Theme::kMinTarget, size.y);
    // At least the theme's minimum target size, so on a small widget the touch area can reach
    // beyond the picture.
    RectTransform& infoRect = AddUiChild(parts.icon->Rect(), "Info", {side, side});
    // Fully transparent: it is there to catch the touch, not to be seen.
    AddShape(infoRect, {0, 0, 0, 0}, 0).raycastTarget = true;
    const float mark = std::max(Theme::kMinTextSize, size.y * kInfoButtonShare);
    RectTransform& markRect = AddCornerChild(infoRect, "Mark", {1, 1}, {0, 0}, {mark, mark});
    AddPicture(markRect, "kit/info", mark);
    info.InfoButton = Handle<Button>(&infoRect.GetObject().AddComponent<Button>());
    return info;
}

// The label stays empty until Setup writes the amount.
IAPEventCurrencyInfo& BuildEventCurrencyInfo(RectTransform& parent, glm::vec2 size) {
    Parts parts = BuildParts(parent, "EventCurrencyInfo", size, "kit/coin");
    auto& info = parts.root->GetObject().AddComponent<IAPEventCurrencyInfo>();
    info.CurrencyAmount = Handle<Text>(parts.amount);
    info.CurrencyIcon = Handle<Image>(parts.icon);
    return info;
}

}  // namespace nest
