/*
 * Builds one page that shows the interface kit's widgets together, laid out like a game screen:
 * counters on top, a gift popup over a furnished room, and a sheet with tabs, buttons and two
 * cards at the foot. `BuildKitPage` sets up the camera and canvas and then calls one builder for
 * each part. Positions are worked out by hand in canvas units, on a canvas 1080 wide. The sheet's
 * height depends on the screen's shape and comes back to `BuildKitPage`, which uses it to fit the
 * room above the sheet.
 */
#include "tools/gallery/kit_page.h"

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "foundation/framework/ui_toggle_switch.h"
#include "foundation/kit/badge.h"
#include "foundation/kit/card.h"
#include "foundation/kit/countdown_label.h"
#include "foundation/kit/counter_pill.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/popup_frame.h"
#include "foundation/kit/progress_bar.h"
#include "foundation/kit/reward_row.h"
#include "foundation/kit/spinner.h"
#include "foundation/kit/tab_bar.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/toggle_switch_look.h"
#include "foundation/kit/tutorial_pointer.h"
#include "foundation/kit/ui_node.h"

namespace nest {

namespace {

// Lengths are in canvas units. Several positions below are derived from these, so changing one
// moves its neighbours too.
constexpr float kWidth = 1080;
constexpr float kMargin = 30;
constexpr float kGap = 24;
constexpr float kHudHeight = 180;
constexpr float kSheetTuck = 40;  // the stage runs this far under the sheet's rounded top
constexpr float kCardHeight = 440;
constexpr float kCardButtonHeight = 112;
constexpr float kCardIconSize = 96;
constexpr float kPopupIconSize = 104;
/// Canvas heights from which the sheet has room for a row of the three big buttons (19.5:9 has it).
constexpr float kTallCanvas = 2200;

/// Places `rect` with its centre `y` units above the bottom of its parent, `x` from the middle.
void PlaceFromBottom(RectTransform& rect, float x, float y) {
    // Both anchors sit on one point, the middle of the parent's bottom edge, so the widget keeps
    // its own size whatever the parent's. `y` is the centre's height only while the pivot is in
    // the middle.
    rect.anchorMin = rect.anchorMax = {0.5f, 0.0f};
    rect.anchoredPosition = {x, y};
}

/// Lays a row of already built widgets out from the middle, keeping `gap` between them.
void Row(std::initializer_list<RectTransform*> items, float y, float gap = kGap) {
    // Starting at minus one gap cancels the one too many that the loop adds. Three items of 324
    // with a gap of 24 give -24 + 3 * 348 = 1020, so `x` starts at -510 and the centres fall at
    // -348, 0 and 348. Widths are read from `sizeDelta`, so items must have their size already,
    // and nothing here checks that the row fits its parent.
    float total = -gap;
    for (RectTransform* item : items) total += item->sizeDelta.x + gap;
    float x = -total * 0.5f;
    for (RectTransform* item : items) {
        PlaceFromBottom(*item, x + item->sizeDelta.x * 0.5f, y);
        x += item->sizeDelta.x + gap;
    }
}

void BuildHud(RectTransform& canvas) {
    RectTransform& hud = AddUiChild(canvas, "Hud", {kWidth, kHudHeight});
    hud.anchorMin = hud.anchorMax = {0.5f, 1.0f};
    hud.anchoredPosition = {0, -kHudHeight * 0.5f};
    // Three equal pills share what two margins and two gaps leave: (1080 - 60 - 48) / 3 = 324. The
    // middle one stays where it was built and the outer two move 348 to either side, which puts
    // their outer edges 30 from the canvas's edges.
    const float width = (kWidth - 2 * kMargin - 2 * kGap) / 3;
    CounterPill stars = BuildCounterPill(hud, "kit/star", "1,250", width, true);
    BuildCounterPill(hud, "kit/energy", "86/100", width, false);
    CounterPill gems = BuildCounterPill(hud, "kit/gem", "320", width, true);
    stars.rect->anchoredPosition.x = -width - kGap;
    gems.rect->anchoredPosition.x = width + kGap;
}

/// A few pieces of furniture, so that what the popup dims reads as a room.
void BuildRoom(RectTransform& stage) {
    struct Piece {
        const char* emoji;
        glm::vec2 anchor;
        float size;
    };
    // The anchors are fractions of the stage, so the pieces keep their relative places when
    // `BuildKitPage` resizes the stage afterwards, while their sizes stay fixed.
    for (const Piece& piece :
         {Piece{"emoji:1F5BC", {0.5f, 0.8f}, 240}, Piece{"emoji:1FAB4", {0.88f, 0.2f}, 300},
          Piece{"emoji:1F6CB", {0.3f, 0.14f}, 420}, Piece{"emoji:1F9F8", {0.66f, 0.12f}, 200}}) {
        RectTransform& rect = AddUiChild(stage, "Furniture", glm::vec2(piece.size));
        rect.anchorMin = rect.anchorMax = piece.anchor;
        AddPicture(rect, piece.emoji, piece.size);
    }
}

void BuildDailyPopup(RectTransform& stage) {
    const Theme& theme = Theme::Get();
    // The stage reaches up behind the counters (180) and down behind the sheet (40), so its middle
    // is not the middle of the part in view. The shift below is (40 - 180) / 2 = -70, added to the
    // place `BuildPopup` chose.
    PopupFrame popup = BuildPopup(stage, {.title = "Daily Gift", .size = {940, 660}});
    // Centred in the room between the counters and the sheet.
    popup.panel->anchoredPosition.y += (kSheetTuck - kHudHeight) * 0.5f;
    RectTransform& body = *popup.body;

    Handle<Text> message = BuildBodyText(body, "Come back tomorrow for an even bigger gift!", {820, 116});
    // Hung from the body's top edge: the text is 116 high, so a centre 58 down puts its top flush
    // with that edge.
    message->Rect().anchorMin = message->Rect().anchorMax = {0.5f, 1.0f};
    message->Rect().anchoredPosition = {0, -58};

    RewardRow rewards =
        BuildRewardRow(body, {{"kit/star", "x50"}, {"kit/gem", "x5"}, {"kit/energy", "x20"}}, kPopupIconSize);
    rewards.rect->anchoredPosition = {0, 42};
    Handle<Text> day = BuildCaption(body, "Day 3 of 7", {600, 48});
    day->Rect().anchoredPosition = {0, -68};

    KitButton watch = BuildVideoButton(body, "x2", {300, 0});
    KitButton claim = BuildButton(body, {.style = ButtonStyle::Green, .label = "Claim", .size = {420, 0}});
    for (KitButton* button : {&watch, &claim})
        button->rect->anchorMin = button->rect->anchorMax = {0.5f, 0.0f};
    // Each button's offset is half of the other's width plus the gap, which centres the uneven
    // pair. Watch, 300 wide, sits at -222 and spans -372 to -72; Claim, 420 wide, sits at 162 and
    // spans -48 to 372. Changing either width means changing the other button's offset.
    watch.rect->anchoredPosition = {-(420 + kGap) * 0.5f, theme.button.height * 0.5f};
    claim.rect->anchoredPosition = {(300 + kGap) * 0.5f, theme.button.height * 0.5f};

    // The tutorial hand shows the way to the gift.
    TutorialPointer pointer = BuildPointer(*claim.rect);
    // The pointer was built on the Claim button, so this offset is measured from the button and
    // the hand follows it.
    pointer.rect->anchoredPosition = {110, -10};
    PlayPointerTap(pointer);
    PlayPopupOpen(popup);
}

// Fills the left half of the card row; `BuildOrderCard` mirrors it on the right. With a width of
// 498 the centres are at -261 and 261, which leaves the gap of 24 between the cards.
void BuildOfferCard(RectTransform& sheet, float width, float y) {
    Card card = BuildCard(sheet, {width, kCardHeight}, "Starter Pack");
    PlaceFromBottom(*card.rect, -(width + kGap) * 0.5f, y);
    RectTransform& body = *card.body;
    RewardRow rewards = BuildRewardRow(body, {{"kit/star", "x500"}, {"kit/coin", "x200"}}, kCardIconSize);
    rewards.rect->anchorMin = rewards.rect->anchorMax = {0.5f, 1.0f};
    rewards.rect->anchoredPosition = {0, -rewards.rect->sizeDelta.y * 0.5f - 8};
    KitButton buy = BuildGemButton(body, "120", {width - 100, kCardButtonHeight});
    buy.rect->anchorMin = buy.rect->anchorMax = {0.5f, 0.0f};
    buy.rect->anchoredPosition = {0, kCardButtonHeight * 0.5f};
    BuildBadge(*card.rect, 0);
}

void BuildOrderCard(RectTransform& sheet, float width, float y) {
    const Theme& theme = Theme::Get();
    Card card = BuildCard(sheet, {width, kCardHeight}, "Order", theme.buttons.blue.face);
    PlaceFromBottom(*card.rect, (width + kGap) * 0.5f, y);
    RectTransform& body = *card.body;
    RewardRow wanted = BuildRewardRow(body, {{"emoji:1F370", "1/2"}, {"emoji:2615", "2/2"}}, kCardIconSize);
    wanted.rect->anchorMin = wanted.rect->anchorMax = {0.5f, 1.0f};
    wanted.rect->anchoredPosition = {0, -wanted.rect->sizeDelta.y * 0.5f - 8};

    // The fill and its text are passed separately, so 0.6 and "3/5" have to be kept in step by
    // hand.
    ProgressBar bar = BuildProgressBar(body, width - 100, 0.6f, "3/5");
    bar.rect->anchorMin = bar.rect->anchorMax = {0.5f, 0.0f};
    bar.rect->anchoredPosition = {0, 100};
    CountdownLabel timer = BuildCountdownLabel(body, {280, 60}, "2h 15m");
    timer.rect->anchorMin = timer.rect->anchorMax = {0.5f, 0.0f};
    timer.rect->anchoredPosition = {-40, 36};
    Spinner spinner = BuildSpinner(body);
    spinner.rect->sizeDelta = {70, 70};
    spinner.rect->anchorMin = spinner.rect->anchorMax = {1.0f, 0.0f};
    spinner.rect->anchoredPosition = {-50, 36};
}

/// Builds the sheet and returns its height.
float BuildSheet(RectTransform& canvas, bool tall) {
    const Theme& theme = Theme::Get();
    const float bigRow = tall ? theme.button.height + kGap : 0;
    // Adds up the rows from bottom to top, and must match the walk that `y` makes below. The tab
    // bar is counted here from the theme but there by its real size; if the two differ, the margin
    // above the cards is no longer `kMargin`.
    const float height = kMargin + theme.widgets.tabHeight + theme.button.lipHeight + kGap +
                         theme.button.height + kGap + bigRow + kCardHeight + kMargin;
    const float hidden = 200;  // below the screen's edge, so that only the rounded top shows
    RectTransform& sheet =
        AddUiChild(canvas, "Sheet", {kWidth + 2 * theme.panel.borderWidth, height + hidden});
    sheet.anchorMin = sheet.anchorMax = {0.5f, 0.0f};
    sheet.pivot = {0.5f, 0.0f};
    // With its pivot at the bottom, the sheet starts 200 below the screen and its top ends exactly
    // `height` above the screen's edge.
    sheet.anchoredPosition = {0, -hidden};
    AddRaisedShape(sheet, Lift::Panel, theme.colors.cream, theme.panel.cornerRadius, theme.panel.borderWidth,
                   theme.colors.cocoa);
    RectTransform& content = AddUiChild(sheet, "Content", {kWidth, height});
    // Lifted by the hidden part, so that the content's bottom lies on the screen's edge and the
    // rows can be placed as if the sheet began there.
    PlaceFromBottom(content, 0, hidden + height * 0.5f);

    TabBar tabs = BuildTabBar(content, {{"Home", "kit/star"}, {"Tasks", "kit/check"}, {"Shop", "kit/gem"}},
                              kWidth - 2 * kMargin);
    PlaceFromBottom(*tabs.rect, 0, kMargin + tabs.rect->sizeDelta.y * 0.5f);
    SelectTab(tabs, 1);
    BuildBadge(*tabs.tabs[0].rect, 3);

    // From here `y` is the centre line of the current row. Between two button rows it grows by a
    // full button height and a gap; the step to the taller cards takes half of each height
    // instead.
    float y = kMargin + tabs.rect->sizeDelta.y + kGap + theme.button.height * 0.5f;
    KitButton later = BuildButton(content, {.style = ButtonStyle::Cream, .label = "Later", .size = {240, 0}});
    KitButton locked = BuildButton(
        content, {.style = ButtonStyle::Green, .label = "Locked", .icon = "kit/lock", .size = {340, 0}});
    SetButtonEnabled(locked, false);
    KitButton gear = BuildButton(
        content, {.style = ButtonStyle::Cream, .icon = "kit/gear", .size = {112, 0}, .round = true});
    BuildBadge(*gear.rect, 0);
    ToggleSwitchLook on = BuildToggleSwitch(content, true);
    // The look holds just the drawn parts, so the switch component is added here and given its
    // knob, track, sprites and offset by hand.
    auto& toggle = on.root->AddComponent<UIToggleSwitch>();
    toggle.ToggleIndicator = on.knob;
    toggle.ToggleIcon = on.track;
    toggle.OnSprite = on.onSprite;
    toggle.OffSprite = on.offSprite;
    toggle.OffX = on.offX;
    Row({later.rect.Get(), locked.rect.Get(), gear.rect.Get(), on.rect.Get()}, y, kGap * 2);

    if (tall) {
        y += theme.button.height + kGap;
        const float third = (kWidth - 2 * kMargin - 2 * kGap) / 3;
        KitButton go =
            BuildButton(content, {.style = ButtonStyle::Green, .label = "Continue", .size = {third, 0}});
        KitButton video = BuildVideoButton(content, "Watch", {third, 0});
        KitButton gems = BuildGemButton(content, "50", {third, 0});
        Row({go.rect.Get(), video.rect.Get(), gems.rect.Get()}, y);
    }

    y += theme.button.height * 0.5f + kGap + kCardHeight * 0.5f;
    const float cardWidth = (kWidth - 2 * kMargin - kGap) * 0.5f;
    BuildOfferCard(content, cardWidth, y);
    BuildOrderCard(content, cardWidth, y);
    return height;
}

}  // namespace

void BuildKitPage(Scene& scene) {
    App& app = scene.GetApp();
    const Theme& theme = Theme::Get(app);
    Object& cameraObject = scene.CreateObject("Camera");
    cameraObject.AddComponent<Camera>().backgroundColor = theme.colors.cream;

    Object& root = scene.CreateObject("Canvas");
    root.AddComponent<Canvas>();
    // Zero scales the canvas by width alone, so it stays 1080 wide at each shape and only its
    // height varies. The fixed horizontal positions above count on this.
    root.AddComponent<CanvasScaler>().matchWidthOrHeight = 0.0f;
    auto& canvas = root.AddComponent<RectTransform>();

    RectTransform& backdrop = AddStretchedChild(canvas, "Backdrop");
    auto& picture = backdrop.GetObject().AddComponent<Image>();
    picture.SetSprite(app.GetAssets().GetSprite("kit/backdrop", 1170));
    picture.raycastTarget = false;

    // The stage is the dimmed scene behind the popup; the counters stay bright above its dim, and the
    // sheet covers its foot.
    const glm::vec2 screen = app.ScreenSize();
    // This is the canvas height that goes with a width of 1080. A 540 x 1170 screen gives 2340,
    // enough for the extra row; a 16:9 one gives 1920, so the row is left out.
    const bool tall = kWidth * screen.y / screen.x >= kTallCanvas;
    RectTransform& stage = AddStretchedChild(canvas, "Stage");
    BuildRoom(stage);
    BuildDailyPopup(stage);
    BuildHud(canvas);
    const float sheet = BuildSheet(canvas, tall);
    // Done last because the sheet's height is known only once it is built, yet the sheet has to
    // come after the stage to be drawn over it. The popup and furniture are anchored to the stage
    // and move along.
    stage.Stretch({0, sheet - kSheetTuck, 0, 0});
}

}  // namespace nest
