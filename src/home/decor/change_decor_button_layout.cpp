#include "home/decor/change_decor_button_layout.h"

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/tutorial_pointer.h"
#include "foundation/kit/ui_node.h"
#include "home/decor/change_decor_button.h"
#include "home/decor/position_on_fillamount.h"

namespace nest {

namespace {

constexpr float kButtonSize = 150;
constexpr const char* kIcon = "decor/roller";
// The hint's circle stands clear round the button, in the golden colour of the game's highlights.
constexpr float kCircleReach = 1.45f;
// The hold bar stands a little above the fingertip, so that the finger does not hide it.
constexpr glm::vec2 kBarSize{48, 200};
constexpr float kBarBorder = 6;
constexpr float kBarLift = 150;
constexpr float kKnobSize = 64;
constexpr const char* kBarFill = "decor/hold_fill";

/// The small rounded bar that fills from the foot, with the knob riding on its level.
Object& BuildFillBar(RectTransform& screen, ChangeDecorButton& button) {
    const Theme& theme = Theme::Get(screen.GetApp());
    RectTransform& holder = AddUiChild(screen, "ChangeDecorFillBar", glm::vec2(kButtonSize));
    auto& group = holder.GetObject().AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    group.interactable = false;

    const glm::vec2 outer = kBarSize + glm::vec2(2 * kBarBorder);
    RectTransform& track = AddUiChild(holder, "Track", outer);
    track.anchoredPosition = {0, kBarLift};
    RoundedRect& shape =
        AddShape(track, theme.colors.track, outer.x * 0.5f, kBarBorder, theme.colors.trackLine);
    shape.shadow = true;
    shape.shadowColor = theme.colors.shadow;
    shape.shadowOffset = theme.shadow.controlOffset;
    shape.shadowSoftness = theme.shadow.controlSoftness;

    RectTransform& fillRect = AddUiChild(track, "Fill", kBarSize);
    auto& fill = fillRect.GetObject().AddComponent<Image>();
    fill.SetSprite(screen.GetApp().GetAssets().GetSprite(kBarFill, static_cast<int>(kBarSize.y)));
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Vertical;
    fill.fillOrigin = Image::FillOrigin::Bottom;
    fill.fillAmount = 0.0f;
    fill.raycastTarget = false;

    RectTransform& knob = AddUiChild(fillRect, "Level", glm::vec2(kKnobSize));
    AddShape(knob, theme.colors.knob, kKnobSize * 0.5f, theme.widgets.lineWidth, theme.colors.knobLine);
    knob.GetObject().AddComponent<PositionOnFillamount>().bar = fill;

    button.FillBar = holder.GetObject();
    button.Fill = fill;
    holder.GetObject().SetActive(false);
    return holder.GetObject();
}

}  // namespace

ChangeDecorButton& BuildChangeDecorButton(RectTransform& parent, RectTransform& screen, bool isHome) {
    const Theme& theme = Theme::Get(parent.GetApp());
    KitButton roller = BuildButton(
        parent, {.style = ButtonStyle::Cream, .icon = kIcon, .size = glm::vec2(kButtonSize), .round = true});
    auto& button = roller.root->AddComponent<ChangeDecorButton>();
    button.isHome = isHome;
    button.CanvasCheck = Handle<Canvas>(screen.GetObject().GetComponent<Canvas>());

    // The finger's tip on the button's middle, the circle round the button. Both buttons stand at
    // the right edge of their screens, so the hand comes in from the left.
    TutorialPointer hint = BuildPointer(*roller.rect);
    hint.root->SetName("ChangeDecorHint");
    hint.root->GetTransform().localScale = {-1, 1, 1};
    hint.ring->Rect().SetSize(glm::vec2(kButtonSize * kCircleReach));
    hint.ring->color = theme.colors.fill;
    button.Finger = Handle<Object>(&hint.hand->GetObject());
    button.Circle = Handle<Object>(&hint.ring->GetObject());
    button.Finger->SetActive(false);
    button.Circle->SetActive(false);

    BuildFillBar(screen, button);
    return button;
}

}  // namespace nest
