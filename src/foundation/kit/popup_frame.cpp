#include "foundation/kit/popup_frame.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"

namespace nest {

namespace {

// Where the ribbon art's front band lies, as fractions of its height from the bottom: the title sits
// on the band, above the tails that hang below it.
constexpr float kBandBottom = 0.24f;
constexpr float kBandTop = 0.90f;
/// The panel is opaque within the first part of its pop, before the overshoot.
constexpr float kPanelFadeShare = 0.35f;

TweenRef FadeGroup(const Handle<CanvasGroup>& group, float to, float seconds) {
    return App::Current()
        .GetTweens()
        .To<float>([group] { return group ? group->alpha : 0.0f; },
                   [group](float alpha) {
                       if (group) group->alpha = alpha;
                   },
                   to, seconds)
        .SetTarget(*group);
}

}  // namespace

PopupFrame BuildPopup(RectTransform& parent, const PopupSpec& spec) {
    const Theme& theme = Theme::Get(parent.GetApp());
    const auto& p = theme.panel;
    PopupFrame popup;

    RectTransform& rect = AddStretchedChild(parent, "Popup");
    popup.root = rect.GetObject();
    popup.rect = rect;
    popup.group = rect.GetObject().AddComponent<CanvasGroup>();

    RectTransform& dimRect = AddStretchedChild(rect, "Dim");
    auto& dim = dimRect.GetObject().AddComponent<Image>();
    dim.color = glm::vec4(glm::vec3(theme.colors.dim), theme.dimAlpha);
    popup.dim = dim;  // a tap target, so that nothing behind the popup hears a tap
    popup.dimGroup = dimRect.GetObject().AddComponent<CanvasGroup>();

    // The panel sits a little low, so that the ribbon above it leaves the whole popup centred.
    const float rise = p.ribbonHeight * 0.5f + p.ribbonRise;
    RectTransform& panel = AddUiChild(rect, "Panel", spec.size);
    panel.anchoredPosition = {0, -rise * 0.5f};
    popup.panel = panel;
    // The panel takes the taps on it, so that they stop there rather than falling to the dim.
    popup.panelShape = AddRaisedShape(panel, Lift::Panel, theme.colors.creamShade, p.cornerRadius,
                                      p.borderWidth, theme.colors.cocoa);
    const float rim = p.borderWidth + p.rimWidth;
    RectTransform& face = AddStretchedChild(panel, "Face", {rim, rim + p.rimWidth, rim, rim});
    popup.panelFace = AddShape(face, theme.colors.cream, std::max(p.cornerRadius - rim, 0.0f));
    popup.panelGroup = panel.GetObject().AddComponent<CanvasGroup>();

    const float ribbonBottom = p.ribbonHeight * 0.5f - p.ribbonRise;  // below the panel's top edge
    popup.body = AddStretchedChild(
        panel, "Body",
        {p.padding, p.padding, p.padding, std::max(ribbonBottom, p.borderWidth) + p.padding * 0.5f});

    // The ribbon stops short of the close button's corner, on both sides so that it stays centred.
    const float closeReach = p.closeSize * 0.5f - p.closeOffset.x;
    const float ribbonWidth = spec.size.x - 2 * (closeReach + p.ribbonGap);
    RectTransform& ribbonRect = AddUiChild(panel, "Ribbon", {ribbonWidth, p.ribbonHeight});
    ribbonRect.anchorMin = ribbonRect.anchorMax = {0.5f, 1.0f};
    ribbonRect.anchoredPosition = {0, p.ribbonRise};
    popup.ribbon = AddSlicedArt(ribbonRect, "kit/ribbon", p.ribbonHeight);

    RectTransform& titleRect = AddStretchedChild(ribbonRect, "Title",
                                                 {p.ribbonTextInset, p.ribbonHeight * kBandBottom,
                                                  p.ribbonTextInset, p.ribbonHeight * (1 - kBandTop)});
    Text& title = AddLabel(titleRect, spec.title, theme.fonts.title, theme.colors.white,
                           theme.fonts.titleOutline, theme.colors.ribbonLine);
    title.wrap = false;
    popup.title = title;

    if (spec.closeButton) {
        popup.close = BuildCloseButton(panel);
        popup.close.rect->anchorMin = popup.close.rect->anchorMax = {1.0f, 1.0f};
        popup.close.rect->anchoredPosition = p.closeOffset;
    }
    return popup;
}

SequenceRef PlayPopupOpen(const PopupFrame& popup) {
    App& app = App::Current();
    const auto& m = Theme::Get(app).motion;
    Tweens& tweens = app.GetTweens();
    popup.group->alpha = 1.0f;
    popup.group->interactable = true;
    popup.dimGroup->alpha = 0.0f;
    popup.panelGroup->alpha = 0.0f;
    Handle<Object> panel = popup.panel->GetObject();
    panel->GetTransform().localScale = glm::vec3(m.popupStartScale);

    SequenceRef open = tweens.Sequence();
    open.Append(tweens.Scale(panel, 1.0f, m.popupOpen).SetEase(Ease::OutBack))
        .Join(FadeGroup(popup.dimGroup, 1.0f, m.dimFade))
        .Join(FadeGroup(popup.panelGroup, 1.0f, m.popupOpen * kPanelFadeShare));
    if (popup.ribbon) {
        Handle<Object> ribbon = popup.ribbon->GetObject();
        open.Append(tweens.PunchScale(ribbon, {m.punchScale, m.punchScale, 0}, m.punchSeconds,
                                      static_cast<int>(m.punchVibrato), m.punchElasticity));
    }
    open.SetTarget(*popup.root);
    return open;
}

SequenceRef PlayPopupClose(const PopupFrame& popup, std::function<void()> done) {
    App& app = App::Current();
    const auto& m = Theme::Get(app).motion;
    Tweens& tweens = app.GetTweens();
    tweens.KillTarget(*popup.root);
    popup.group->interactable = false;
    Handle<Object> panel = popup.panel->GetObject();

    SequenceRef close = tweens.Sequence();
    close.Append(tweens.Scale(panel, m.popupEndScale, m.popupClose).SetEase(Ease::InBack))
        .Join(FadeGroup(popup.group, 0.0f, m.popupClose));
    if (done) close.AppendCallback(std::move(done));
    close.SetTarget(*popup.root);
    return close;
}

}  // namespace nest
