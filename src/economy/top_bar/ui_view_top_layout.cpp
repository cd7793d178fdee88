/*
 * Builds the top bar's object tree in code and registers the pools for things that fly over it.
 * BuildUIViewTop lays out three counters through AddCounter, stores their buttons and icons in the
 * view's fields, and then hangs the infinity sign and the countdown on the energy counter.
 * AddTopBarPools describes how a flying icon and a floating message are made, and puts their
 * copies on a canvas of their own. The click handlers are not set here: UIViewTop::Init attaches
 * them from the fields filled in by the builder.
 */
#include "economy/top_bar/ui_view_top_layout.h"

#include <string>

#include "board/board_screen/board_screen_metrics.h"
#include "economy/energy/energy_ui.h"
#include "economy/top_bar/currency_ui.h"
#include "economy/top_bar/move_to_ui.h"
#include "economy/top_bar/popup_text.h"
#include "economy/top_bar/ui_view_top.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "foundation/framework/ui_safe_area_rect.h"
#include "foundation/kit/countdown_label.h"
#include "foundation/kit/counter_pill.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/presentation/object_pooler.h"
#include "foundation/scenes/screen_canvas.h"

namespace nest {

namespace {

constexpr int kSortOrder = 30;
// Higher than the bar's own 30, so icons pass over the counters they land on.
constexpr int kFlyingSortOrder = 80;
constexpr float kCounterWidth = 320;
// Distance between counter centres: they sit at -350, 0 and 350. With pills 320 wide this leaves
// gaps of 30 and a row 2 × 350 + 320 = 1020 across.
constexpr float kCounterSpacing = 350;
constexpr glm::vec2 kTimerSize{200, 56};
constexpr float kTimerDrop = 70;
constexpr float kIconSize = 100;
constexpr glm::vec2 kPopupTextSize{700, 110};
constexpr float kPopupTextFont = 56;
// Shared by all bursts in the air together. ExplodeCurrency asks for one copy per unit of
// `amount`, so three bursts of 20 use up the 60.
constexpr int kMoveToUICopies = 60;
constexpr int kPopupTextCopies = 6;

/// One counter: the kit's pill, a press over the whole of it, and the wallet's number. The press and
/// the plus are named after the wallet, so that the driver and tutorials can tell them apart.
CounterPill AddCounter(RectTransform& band, const std::string& wallet, const char* icon, float x, bool plus,
                       Handle<CurrencyUI>& out, Handle<Button>& press) {
    CounterPill pill = BuildCounterPill(band, icon, "0", kCounterWidth, plus);
    pill.root->SetName(wallet + "Counter");
    pill.pill->GetObject().SetName(wallet + "Button");
    // The star counter is built with `plus` false, so there may be no plus object to name.
    if (pill.plus.root) pill.plus.root->SetName(wallet + "PlusButton");
    pill.rect->anchoredPosition = {x, 0};
    pill.root->AddComponent<CanvasGroup>();
    // The pill's own shape takes the press (the kit's raised shape takes taps).
    press = Handle<Button>(&pill.pill->GetObject().AddComponent<Button>());
    auto& counter = pill.root->AddComponent<CurrencyUI>();
    counter.CurrencyText = pill.value;
    out = Handle<CurrencyUI>(&counter);
    return pill;
}

}  // namespace

UIViewTop& BuildUIViewTop(Object& uiRoot) {
    const Theme& theme = Theme::Get(uiRoot.GetScene().GetApp());
    RectTransform& canvas = AddScreenCanvas(uiRoot, "UIViewTop", kSortOrder, true);
    RectTransform& safe = AddStretchedChild(canvas, "SafeArea");
    safe.GetObject().AddComponent<UISafeAreaRect>().top = true;

    RectTransform& band = AddUiChild(safe, "Band", {0, board_screen::kTopBarHeight});
    // Anchored along the whole top edge with the pivot at the top centre: the width of 0 means as
    // wide as the safe area, and the height grows downwards from the edge.
    band.anchorMin = {0, 1};
    band.anchorMax = {1, 1};
    band.pivot = {0.5f, 1};
    band.anchoredPosition = {0, 0};

    auto& view = canvas.GetObject().AddComponent<UIViewTop>();
    Handle<Button> energyPress, starPress, gemPress;
    CounterPill energy =
        AddCounter(band, "Energy", "kit/energy", -kCounterSpacing, true, view.EnergyUI, energyPress);
    CounterPill stars = AddCounter(band, "Star", "kit/star", 0, false, view.CurrencyUI, starPress);
    CounterPill gems = AddCounter(band, "Gem", "kit/gem", kCounterSpacing, true, view.GemsUI, gemPress);
    // The presses are spread over the view's roles. The energy pill and its plus open the refill
    // screen; the star pill, the gem pill and the gem plus open the shop.
    view.EnergyRefillButton = energyPress;
    view.EnergyPlusIcon = energy.plus.root;
    view.EnergyPlusButton = energy.plus.button;
    view.ShopButton = starPress;
    view.ShopButtonBoard = gemPress;
    view.GemsButton = gems.plus.button;
    // These are the targets ExplodeCurrency flies to. TokenIcon stays empty in this layout, so
    // event tokens go to the star icon.
    view.EnergyIcon = energy.icon;
    view.CoinIcon = stars.icon;
    view.GemIcon = gems.icon;

    // "∞" in place of the number while energy is infinite.
    RectTransform& valueRect = *energy.value->GetObject().GetComponent<RectTransform>();
    // Made a sibling of the number and given the same anchors, size and offset, so the sign takes
    // exactly the number's place. It needs the same parent, as anchors are relative to it.
    RectTransform& infinityRect = AddUiChild(*valueRect.ParentRectTransform(), "Infinity", {0, 0});
    infinityRect.anchorMin = valueRect.anchorMin;
    infinityRect.anchorMax = valueRect.anchorMax;
    infinityRect.sizeDelta = valueRect.sizeDelta;
    infinityRect.anchoredPosition = valueRect.anchoredPosition;
    AddLabel(infinityRect, "\u221E", theme.fonts.counter * 1.3f, theme.colors.cocoa);
    infinityRect.GetObject().SetActive(false);

    // The countdown of the next unit (or of infinite energy) hangs under the energy counter.
    RectTransform& timerRect = AddUiChild(*energy.rect, "EnergyTimer", kTimerSize);
    timerRect.anchorMin = timerRect.anchorMax = {0.5f, 0};
    // Measured from the bottom centre of the energy counter: 70 × 0.5 = 35 below its edge, and a
    // quarter of an icon to the right.
    timerRect.anchoredPosition = {theme.widgets.pillIconSize * 0.25f, -kTimerDrop * 0.5f};
    // The corner radius is half the height, 56 × 0.5 = 28, which makes the ends fully round.
    AddRaisedShape(timerRect, Lift::Control, theme.colors.cream, kTimerSize.y * 0.5f, theme.widgets.lineWidth,
                   theme.colors.creamLine);
    CountdownLabel refresh = BuildCountdownLabel(timerRect, {kTimerSize.x - 24, kTimerSize.y}, "0:00");
    // The infinite countdown lies over the other one and shares its clock: the energy counter shows
    // one of the two texts at a time.
    CountdownLabel infinite = BuildCountdownLabel(timerRect, {kTimerSize.x - 24, kTimerSize.y}, "0:00");
    infinite.icon->GetObject().SetActive(false);
    infinite.text->GetObject().SetActive(false);

    // Sits on the same object as the counter's CurrencyUI and is added last, once the labels and
    // containers it refers to exist.
    auto& energyUI = energy.root->AddComponent<EnergyUI>();
    energyUI.RefreshTime = refresh.text;
    energyUI.InfiniteTime = infinite.text;
    energyUI.Infinity = infinityRect.GetObject();
    energyUI.TimerContainer = timerRect.GetObject();
    energyUI.Counter = view.EnergyUI;
    view.EnergyTimer = energyUI;
    return view;
}

void AddTopBarPools(ObjectPooler& uiPool, Object& uiRoot) {
    RectTransform& canvas = AddScreenCanvas(uiRoot, "FlyingIcons", kFlyingSortOrder, true);
    Object* parent = &canvas.GetObject();

    // The tag has to be the one ExplodeCurrency asks the pool for; under another string its
    // requests would find no icons.
    uiPool.pools.push_back({MoveToUI::kPoolTag,
                            Template("MoveToUI",
                                     [](Object& root) {
                                         auto& rect = root.AddComponent<RectTransform>();
                                         rect.SetSize({kIconSize, kIconSize});
                                         RectTransform& iconRect = AddStretchedChild(rect, "Icon");
                                         Image& icon = iconRect.GetObject().AddComponent<Image>();
                                         icon.preserveAspect = true;
                                         // The icon flies over live buttons, so it must not catch
                                         // the taps meant for them.
                                         icon.raycastTarget = false;
                                         root.AddComponent<MoveToUI>().Icon = icon;
                                     }),
                            kMoveToUICopies, parent});

    uiPool.pools.push_back({PopupText::kPoolTag,
                            Template("PopupText",
                                     [](Object& root) {
                                         // Looked up inside the lambda, which captures nothing and
                                         // gets all it needs from the root it is given.
                                         const Theme& theme = Theme::Get(root.GetScene().GetApp());
                                         auto& rect = root.AddComponent<RectTransform>();
                                         rect.SetSize(kPopupTextSize);
                                         auto& group = root.AddComponent<CanvasGroup>();
                                         // The message lies above the other screens, so without
                                         // this it could swallow presses while it fades.
                                         group.blocksRaycasts = false;
                                         Text& text = AddLabel(rect, "", kPopupTextFont, theme.colors.white,
                                                               theme.fonts.titleOutline, theme.colors.cocoa);
                                         auto& popup = root.AddComponent<PopupText>();
                                         // Without these two handles ShowMessage would leave the
                                         // label empty and Animate would skip the fades.
                                         popup.Text = text;
                                         popup.Group = group;
                                     }),
                            kPopupTextCopies, parent});
}

}  // namespace nest
