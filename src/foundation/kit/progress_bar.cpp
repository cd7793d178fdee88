/*
 * Builds a progress bar as nested shapes (track, fill with its lip, face and gloss) under a label,
 * and sets its fraction by resizing the fill alone. The face and gloss are stretched over the
 * fill, so they follow its width. BuildProgressBar leaves the fill at width 0 and ends with
 * SetProgress, which later updates use too.
 */
#include "foundation/kit/progress_bar.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"

namespace nest {

ProgressBar BuildProgressBar(RectTransform& parent, float width, float fraction, const std::string& label) {
    const Theme& theme = Theme::Get(parent.GetApp());
    const auto& w = theme.widgets;
    const float height = w.progressHeight;
    ProgressBar bar;
    RectTransform& rect = AddUiChild(parent, "Progress", {width, height});
    bar.root = rect.GetObject();
    bar.rect = rect;

    RectTransform& trackRect = AddStretchedChild(rect, "Track");
    bar.track = AddShape(trackRect, theme.colors.track, height * 0.5f, w.lineWidth, theme.colors.trackLine);

    // The bar sits inside the track's line; its lip is the darker shade along its foot.
    const float inset = w.lineWidth + 2;
    // With height 48 and lineWidth 4 the inset is 6 and the fill 36 high.
    const float inner = height - 2 * inset;
    RectTransform& fillRect = AddUiChild(trackRect, "Fill", {0, inner});
    fillRect.anchorMin = fillRect.anchorMax = {0.0f, 0.5f};
    // The pivot on the left edge makes a wider fill grow rightwards only.
    fillRect.pivot = {0.0f, 0.5f};
    fillRect.anchoredPosition = {inset, 0};
    AddShape(fillRect, theme.colors.fillLip, inner * 0.5f);
    RectTransform& faceRect = AddStretchedChild(fillRect, "Face", {0, inner * 0.18f, 0, 0});
    bar.fill = AddShape(faceRect, theme.colors.fill, inner * 0.4f);
    RectTransform& glossRect =
        AddStretchedChild(faceRect, "Gloss", {inner * 0.3f, inner * 0.45f, inner * 0.3f, inner * 0.12f});
    AddShape(glossRect, theme.colors.gloss, inner * 0.2f);
    bar.fillRect = fillRect;

    RectTransform& labelRect = AddStretchedChild(rect, "Label", {height * 0.4f, 0, height * 0.4f, 0});
    Text& text = AddLabel(labelRect, label, theme.fonts.caption, theme.colors.white, theme.fonts.labelOutline,
                          theme.colors.cocoa);
    text.wrap = false;
    bar.label = text;

    SetProgress(bar, fraction);
    return bar;
}

void SetProgress(const ProgressBar& bar, float fraction) {
    RectTransform& fill = *bar.fillRect;
    // The inset is read back from the fill's position, so moving the fill changes its span too. It
    // also takes sizeDelta.x as the bar's width, which holds while the bar's anchors coincide.
    const float span = bar.rect->sizeDelta.x - 2 * fill.anchoredPosition.x;
    const float amount = std::clamp(fraction, 0.0f, 1.0f);
    fill.GetObject().SetActive(amount > 0);
    // No narrower than it is high: for a span of 388 and a height of 36, 0.5 gives 194, but 0.05
    // gives 36 rather than 19.4.
    fill.sizeDelta.x = std::max(span * amount, fill.sizeDelta.y);
}

}  // namespace nest
