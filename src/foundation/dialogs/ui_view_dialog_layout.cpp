/*
 * Assembles the dialog's objects in code and hands the ones playback needs to the `UIViewDialog`
 * component as handles. The tap area is a sibling of the window, so it keeps its full size while
 * the window is scaled.
 */
#include "foundation/dialogs/ui_view_dialog_layout.h"

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/narrator_card.h"
#include "foundation/dialogs/ui_view_dialog.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/scenes/screen_canvas.h"

namespace nest {

namespace {
constexpr int kSortOrder = 50;
constexpr glm::vec2 kWindowSize{960, 320};
constexpr float kBadgeSize = 150;
constexpr float kSentenceSize = 50;
constexpr float kHintPulseSeconds = 0.7f;
}  // namespace

UIViewDialog& BuildUIViewDialog(Object& uiRoot) {
    App& app = uiRoot.GetScene().GetApp();
    const Theme& theme = Theme::Get(app);
    RectTransform& canvas = AddScreenCanvas(uiRoot, "UIViewDialog", kSortOrder);

    RectTransform& tapRect = AddStretchedChild(canvas, "DialogTap");
    auto& tapImage = tapRect.GetObject().AddComponent<Image>();
    // Zero alpha keeps the screen-wide tap area invisible.
    tapImage.color = glm::vec4(0.0f);
    auto& tap = tapRect.GetObject().AddComponent<Button>();

    RectTransform& window = AddUiChild(canvas, "Window", kWindowSize);
    window.anchorMin = window.anchorMax = {0.5f, 0.0f};
    // Matches the bottom placement in `SetAnchor`, which sets anchor and position again whenever
    // an entry plays.
    window.anchoredPosition = {0, UIViewDialog::kBottomY};
    AddNarratorCardShape(window);

    // The narrator's badge sits on the card's top-left corner.
    RectTransform& badge = AddNarratorBadge(window, kBadgeSize);
    badge.anchorMin = badge.anchorMax = {0.0f, 1.0f};
    // Puts the badge 90 units right of the corner and 45 above it, so it reaches past the card's
    // top edge; `kTopMargin` leaves room for that.
    badge.anchoredPosition = {kBadgeSize * 0.6f, kBadgeSize * 0.3f};

    const float pad = theme.panel.padding;
    RectTransform& sentenceRect = AddStretchedChild(window, "Sentence", {pad, pad + 30, pad, pad});
    Text& sentence = AddLabel(sentenceRect, "", kSentenceSize, theme.colors.cocoa);
    sentence.horizontal = HorizontalAlign::Left;

    RectTransform& hintRect = AddUiChild(window, "SkipText", {420, 56});
    hintRect.anchorMin = hintRect.anchorMax = {1.0f, 0.0f};
    hintRect.anchoredPosition = {-262, 44};
    Text& hint = AddLabel(hintRect, Strings::Get("DIALOG_TAP_TO_CONTINUE"), theme.fonts.caption,
                          theme.colors.cocoaSoft);
    hint.horizontal = HorizontalAlign::Right;
    auto& hintGroup = hintRect.GetObject().AddComponent<CanvasGroup>();
    // The endless tween holds a handle, not a reference, so both lambdas can test whether the
    // group still exists.
    Handle<CanvasGroup> pulse(hintGroup);
    // Fades the hint to 0.35 and back, 0.7 seconds each way, without end. Its target is the group,
    // not the window object whose tweens playback kills, so a new entry does not stop the pulse.
    app.GetTweens()
        .To<float>([pulse] { return pulse ? pulse->alpha : 0.0f; },
                   [pulse](float alpha) {
                       if (pulse) pulse->alpha = alpha;
                   },
                   0.35f, kHintPulseSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .SetTarget(hintGroup);

    auto& view = canvas.GetObject().AddComponent<UIViewDialog>();
    // `Init` and playback use these four handles without testing them, so they must be set before
    // the view is initialised. `UItoHide` is left empty here.
    view.window = window;
    view.SkipText = hintRect.GetObject();
    view.SkipTextButton = tap;
    view.text = sentence;
    return view;
}

}  // namespace nest
