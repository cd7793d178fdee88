/*
 * Assembles the variants of the age meter from one template. Build takes the component class, a
 * set of sizes and whether the root is a button, places badge, bar and ready pill by arithmetic on
 * those sizes, and stores the parts in the component's handles. The public functions pick the
 * variant, so a change in Build reaches the home meter, the age-up view's display and the board's
 * small meter alike.
 */
#include "economy/levels/age_meter_layout.h"

#include <string>

#include "economy/levels/age_meter.h"
#include "economy/levels/age_meter_mini.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"

namespace nest {

namespace {

/// The sizes of one meter: the age badge at its left, the bar beside it.
struct MeterSize {
    // Side of the square that holds the badge; half of it is the corner radius, which makes the
    // badge round.
    float badge;
    float bar;
    float gap;
    float ageFont;
    float captionFont;
    /// The bar under the badge rather than beside it.
    bool stacked;
};

// The values follow the field order of MeterSize, so a field added in the middle shifts those
// after it.
constexpr MeterSize kFull{150, 400, 16, 64, 30, false};
/// Fits the board screen's strip of task cards: as tall as its buttons, narrow.
constexpr MeterSize kMini{110, 170, 4, 44, 30, true};
constexpr float kReadyPulse = 1.08f;
constexpr float kReadyPulseSeconds = 0.5f;

template <class Meter>
Meter& Build(RectTransform& parent, const MeterSize& size, const char* name, bool withButton) {
    const Theme& theme = Theme::Get(parent.GetApp());
    const float barHeight = theme.widgets.progressHeight + 20;
    // The full meter is 150 + 16 + 400 = 566 wide and 150 high; the mini is 170 wide and 114 plus
    // the bar's height high.
    const glm::vec2 rootSize = size.stacked ? glm::vec2(size.bar, size.badge + size.gap + barHeight)
                                            : glm::vec2(size.badge + size.gap + size.bar, size.badge);
    RectTransform& root = AddUiChild(parent, name, rootSize);
    Meter& meter = root.GetObject().template AddComponent<Meter>();
    if (withButton) {
        // The whole meter takes the tap, its face shows nothing of its own.
        AddShape(root, {0, 0, 0, 0}, 0).raycastTarget = true;
        meter.Button = root.GetObject().template AddComponent<Button>();
    }

    RectTransform& badge = AddUiChild(root, "AgeBadge", {size.badge, size.badge});
    // Pinned to the top middle when stacked, else to the left middle, then moved in by half its
    // size so that its edge meets the root's.
    badge.anchorMin = badge.anchorMax = size.stacked ? glm::vec2(0.5f, 1) : glm::vec2(0, 0.5f);
    badge.anchoredPosition =
        size.stacked ? glm::vec2(0, -size.badge * 0.5f) : glm::vec2(size.badge * 0.5f, 0);
    // Not a raycast target, so the badge's shape doesn't take the tap meant for the root.
    AddRaisedShape(badge, Lift::Control, theme.colors.cream, size.badge * 0.5f,
                   theme.widgets.lineWidth * 1.5f, theme.colors.cocoa)
        .raycastTarget = false;
    RectTransform& caption =
        AddUiChild(badge, "AgeCaption", {size.badge * 0.8f, LineHeight(size.captionFont)});
    // On the full badge the caption sits 36 above the centre and the age 15 below it.
    caption.anchoredPosition = {0, size.badge * 0.24f};
    AddLabel(caption, Strings::Get("NEXT_AGE"), size.captionFont, theme.colors.cocoaSoft).wrap = false;
    RectTransform& age = AddUiChild(badge, "AgeText", {size.badge * 0.8f, LineHeight(size.ageFont)});
    age.anchoredPosition = {0, -size.badge * 0.1f};
    Text& ageText = AddLabel(age, "0", size.ageFont, theme.colors.cocoa);
    ageText.wrap = false;
    meter.AgeText = ageText;

    RectTransform& barHolder = AddUiChild(root, "Bar", {size.bar, size.stacked ? barHeight : size.badge});
    barHolder.anchorMin = barHolder.anchorMax = size.stacked ? glm::vec2(0.5f, 0) : glm::vec2(1, 0.5f);
    // In the full meter the bar's centre is 200 from the right edge, so it starts at 566 - 400 =
    // 166, just the gap of 16 after the badge.
    barHolder.anchoredPosition =
        size.stacked ? glm::vec2(0, barHeight * 0.5f) : glm::vec2(-size.bar * 0.5f, 0);
    // Starts empty; the meter's Start sets the real fill.
    meter.Fill = BuildProgressBar(barHolder, size.bar, 0, "");

    // The ready mark: a green pill over the bar that beats gently.
    RectTransform& ready = AddUiChild(barHolder, "AgeUpVisuals", {size.bar, barHeight});
    const ButtonColors& green = ColorsOf(theme, ButtonStyle::Green);
    AddRaisedShape(ready, Lift::Control, green.face, barHeight * 0.5f, theme.widgets.lineWidth, green.outline)
        .raycastTarget = false;
    RectTransform& readyLabel = AddStretchedChild(ready, "Label", {12, 0, 12, 0});
    AddLabel(readyLabel, Strings::Get("AGE_UP_BUTTON"), theme.fonts.caption, green.label,
             theme.fonts.labelOutline, green.labelOutline)
        .wrap = false;
    ready.GetObject().SetActive(false);
    // Created once with endless loops (-1), swelling to 1.08 and back in half a second each way.
    // Showing or hiding the pill later only toggles its object.
    App::Current()
        .GetTweens()
        .Scale(Handle<Object>(&ready.GetObject()), kReadyPulse, kReadyPulseSeconds)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine);
    meter.AgeUpVisuals = ready.GetObject();
    return meter;
}

}  // namespace

AgeMeter& BuildAgeMeter(RectTransform& parent, bool shouldAnimate) {
    AgeMeter& meter = Build<AgeMeter>(parent, kFull, "AgeUpButton", true);
    // Must be in place before the meter's Start reads it to decide on the purchase subscription.
    meter.ShouldAnimate = shouldAnimate;
    return meter;
}

AgeMeter& BuildAgeMeterDisplay(RectTransform& parent) {
    // Without a button the handle stays empty, and Start then binds no click.
    return Build<AgeMeter>(parent, kFull, "AgeMeter", false);
}

AgeMeterMini& BuildAgeMeterMini(RectTransform& parent) {
    // No animation flag is passed, as the mini's constructor sets it.
    return Build<AgeMeterMini>(parent, kMini, "AgeMeterMini", true);
}

}  // namespace nest
