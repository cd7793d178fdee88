/*
 * Builds the kit's buttons from a lip, a raised face, a gloss and an optional icon and label, and
 * recolours them later. BuildButton does the work, and the video, gem and close variants only fill
 * in its spec. The colours picked at build time stay in the returned KitButton, where
 * SetButtonEnabled finds them again when a button is switched back on. Parts that were not asked
 * for stay as empty handles.
 */
#include "foundation/kit/kit_button.h"

#include <algorithm>
#include <cmath>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "foundation/kit/ui_node.h"

namespace nest {

namespace {

const char* NameOf(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::Green:
            return "GreenButton";
        case ButtonStyle::Blue:
            return "BlueButton";
        case ButtonStyle::Purple:
            return "PurpleButton";
        case ButtonStyle::Red:
            return "RedButton";
        case ButtonStyle::Cream:
            return "CreamButton";
    }
    // Reached only by a value outside the cases above.
    return "Button";
}

}  // namespace

// Returns a reference into the theme, so it is valid only as long as that theme is; BuildButton
// stores a copy.
const ButtonColors& ColorsOf(const Theme& theme, ButtonStyle style) {
    switch (style) {
        case ButtonStyle::Green:
            return theme.buttons.green;
        case ButtonStyle::Blue:
            return theme.buttons.blue;
        case ButtonStyle::Purple:
            return theme.buttons.purple;
        case ButtonStyle::Red:
            return theme.buttons.red;
        case ButtonStyle::Cream:
            return theme.buttons.cream;
    }
    return theme.buttons.green;
}

// Passes the call on to each handle in turn. A handle added to KitButton needs a line here too, or
// it is left out; the colours are plain values and need none.
void KitButton::Retake() {
    root.Retake();
    rect.Retake();
    button.Retake();
    lip.Retake();
    face.Retake();
    faceFill.Retake();
    gloss.Retake();
    icon.Retake();
    label.Retake();
}

// A width or height of 0 or less means "choose for me": the height comes from the theme, the width
// from the label.
KitButton BuildButton(RectTransform& parent, const ButtonSpec& spec) {
    App& app = parent.GetApp();
    const Theme& theme = Theme::Get(app);
    const auto& t = theme.button;
    KitButton built;
    built.colors = ColorsOf(theme, spec.style);

    glm::vec2 size = spec.size;
    // A round button takes its width for both sides and ignores the given height: {150, 90}
    // becomes 150 by 150.
    if (spec.round) size = {size.x > 0 ? size.x : t.height, size.x > 0 ? size.x : t.height};
    if (size.y <= 0) size.y = t.height;
    const float radius = spec.round ? size.x * 0.5f : std::min(t.cornerRadius, size.y * 0.5f);
    const bool hasIcon = !spec.icon.empty();
    const bool hasLabel = !spec.label.empty();

    RectTransform& rect = AddUiChild(parent, NameOf(spec.style), size);
    built.root = rect.GetObject();
    built.rect = rect;

    // The lip fills the whole button, outline included; it is also what takes the taps.
    built.lip =
        AddRaisedShape(rect, Lift::Control, built.colors.lip, radius, t.borderWidth, built.colors.outline);

    // The bottom inset is the lip's height in place of the border's width, which leaves the lip
    // showing below the face.
    RectTransform& face =
        AddStretchedChild(rect, "Face", {t.borderWidth, t.lipHeight, t.borderWidth, t.borderWidth});
    built.face = face;
    built.faceFill = AddShape(face, built.colors.face, std::max(radius - t.borderWidth, 0.0f));

    const float faceHeight = size.y - t.lipHeight - t.borderWidth;
    RectTransform& gloss = AddStretchedChild(
        face, "Gloss", {t.glossInset, faceHeight * (1 - t.glossDepth), t.glossInset, t.glossInset * 0.6f});
    built.gloss = AddShape(gloss, theme.colors.gloss, std::max(radius - t.borderWidth - t.glossInset, 8.0f));

    // Beside a label the icon may not outgrow the face: with a face 100 high and a gloss inset of
    // 8 it is at most 84.
    const float iconSize =
        spec.round ? size.x * t.roundIcon : std::min(t.iconSize, faceHeight - 2 * t.glossInset);
    float labelLeft = t.padding;
    if (hasIcon) {
        RectTransform& iconRect = AddUiChild(face, "Icon", {iconSize, iconSize});
        // Alone, the icon stays in the middle of the face; with a label it moves to the left end
        // and pushes the label's start along.
        if (hasLabel) {
            iconRect.anchorMin = iconRect.anchorMax = {0.0f, 0.5f};
            iconRect.anchoredPosition = {t.padding + iconSize * 0.5f, 0};
            labelLeft += iconSize + t.iconGap;
        }
        built.icon = AddPicture(iconRect, spec.icon, iconSize);
    }
    if (hasLabel) {
        RectTransform& labelRect = AddStretchedChild(face, "Label", {labelLeft, 6, t.padding, 6});
        Text& label = AddLabel(labelRect, spec.label, theme.fonts.button, built.colors.label,
                               theme.fonts.labelOutline, built.colors.labelOutline);
        label.wrap = false;
        built.label = label;
        // Wide enough for the label at full size; a width the caller fixed may shrink it, but never
        // below the smallest size (sizes scale the text's width in proportion).
        const float outline = 2 * label.outlineWidth;
        const float full = label.PreferredSize().x;
        const float around = labelLeft + t.padding + 2 * t.borderWidth;
        if (size.x <= 0) size.x = std::max(t.minWidth, around + full + outline);
        // With 140 around the label, a full width of 200, an outline of 6 and sizes from 20 to 40,
        // a fixed width of 200 grows to 140 + 100 + 6 + 1 = 247. The spare unit keeps rounding
        // from making the label too tight.
        size.x = std::max(size.x, std::ceil(around + full * label.minSize / label.maxSize + outline) + 1);
    }
    if (size.x <= 0) size.x = std::max(t.minWidth, size.y);
    // The size is applied this late because the label has to exist before it can be measured. The
    // face and its stretched children follow the rect.
    rect.SetSize(size);

    auto& button = rect.GetObject().AddComponent<Button>();
    // The face is the visual, not the root, so the lip that takes the taps is not the part handed
    // over for the press.
    button.visual = face;
    button.pressDepth = t.pressDepth;
    button.pressedTint = glm::vec3(t.pressedShade);
    built.button = button;

    Handle<Object> root = built.root;
    const auto& m = theme.motion;
    // The listener captures a handle and a copy of the motion settings, so it holds no reference
    // into this call or the theme. The handle is tested first because the object may be gone by
    // the time of a click.
    button.OnClick.Add(button, [root, m] {
        if (!root) return;
        Tweens& tweens = App::Current().GetTweens();
        tweens.KillTarget(*root, true);  // a punch that is cut short would leave the button too big
        tweens.PunchScale(root, {m.punchScale, m.punchScale, 0}, m.punchSeconds,
                          static_cast<int>(m.punchVibrato), m.punchElasticity);
    });
    return built;
}

KitButton BuildVideoButton(RectTransform& parent, const std::string& label, glm::vec2 size) {
    return BuildButton(parent,
                       {.style = ButtonStyle::Blue, .label = label, .icon = "kit/play", .size = size});
}

KitButton BuildGemButton(RectTransform& parent, const std::string& price, glm::vec2 size) {
    return BuildButton(parent,
                       {.style = ButtonStyle::Purple, .label = price, .icon = "kit/gem", .size = size});
}

// Sets no position and adds no closing action; both are up to the caller.
KitButton BuildCloseButton(RectTransform& parent) {
    const Theme& theme = Theme::Get(parent.GetApp());
    KitButton close = BuildButton(parent, {.style = ButtonStyle::Red,
                                           .icon = "kit/close",
                                           .size = {theme.panel.closeSize, theme.panel.closeSize},
                                           .round = true});
    close.root->SetName("CloseButton");
    return close;
}

// Changes the visible parts but not the colours kept in the KitButton. A later SetButtonEnabled
// paints those kept colours again, so a lasting repaint must also store its colours there.
void PaintButton(const KitButton& button, const ButtonColors& colors) {
    if (button.lip) {
        button.lip->color = colors.lip;
        button.lip->borderColor = colors.outline;
    }
    if (button.faceFill) button.faceFill->color = colors.face;
    if (button.label) {
        button.label->color = colors.label;
        button.label->outlineColor = colors.labelOutline;
    }
}

// Switches looks and input together. Both directions write the same properties, so calling it
// twice with one value changes nothing more.
void SetButtonEnabled(const KitButton& button, bool enabled) {
    const Theme& theme = Theme::Get();
    PaintButton(button, enabled ? button.colors : theme.buttons.disabled);
    // A palette whose label outline has an alpha of 0 gets no outline width either; the width is
    // set again when the other palette returns.
    if (button.label)
        button.label->outlineWidth = (enabled ? button.colors : theme.buttons.disabled).labelOutline.a > 0
                                         ? theme.fonts.labelOutline
                                         : 0.0f;
    if (button.icon) button.icon->greyscale = !enabled;
    if (button.button) button.button->interactable = enabled;
}

}  // namespace nest
