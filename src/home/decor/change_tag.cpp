/*
 * Keeps a pooled badge over one upgrade and opens that upgrade's styles on a tap. Setup binds and
 * places the tag at scale zero, Show then animates it in, and HideUI only scales it back to zero,
 * leaving the object active and bound. While bound, each LateUpdate projects the upgrade's tag
 * point through the home camera onto the canvas.
 */
#include "home/decor/change_tag.h"

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/scenes/scene_controller.h"
#include "home/decor/ui_view_change_decor.h"
#include "home/sets/home_set.h"
#include "home/upgrades/upgrade_data.h"
#include "tutorials/display/tutorial_pointers.h"

namespace nest {

void ChangeTag::Setup(UpgradeData& data) {
    _CachedData = Handle<UpgradeData>(data);
    if (Button) {
        Button->GetObject().SetName(kButtonPrefix + data.GetObject().Name());
        // A reused copy still carries the listener of its last binding; without clearing,
        // listeners would pile up with each Setup.
        Button->OnClick.Clear();
        Button->OnClick.Add(*this, [this] { OpenUpgradePanel(); });
    }
    Object& object = GetObject();
    GetApp().GetTweens().KillTarget(object);
    object.GetTransform().localScale = glm::vec3(0.0f);
    object.SetActive(true);
    Place();
}

// Settles at full size 0.25 + 0.25 + 0.1 = 0.6 s after the call; killing the running tweens first
// lets a repeated call start over from zero.
void ChangeTag::Show() {
    Object& object = GetObject();
    Tweens& tweens = GetApp().GetTweens();
    tweens.KillTarget(object);
    object.GetTransform().localScale = glm::vec3(0.0f);
    tweens.Sequence()
        .AppendInterval(kShowDelay)
        .Append(tweens.Scale(object, kPopScale, kPopSeconds))
        .Append(tweens.Scale(object, 1.0f, kSettleSeconds))
        .SetTarget(object);
}

void ChangeTag::HideUI() {
    Object& object = GetObject();
    GetApp().GetTweens().KillTarget(object);
    object.GetTransform().localScale = glm::vec3(0.0f);
}

void ChangeTag::OpenUpgradePanel() {
    UIViewChangeDecor* view = UIViewChangeDecor::Instance();
    if (view && _CachedData) view->ShowPremiumOptions(*_CachedData);
}

void ChangeTag::OnEnable() {
    // The ring hands a copy out anew, which ends every handle to it, its own parts' included.
    Button.Retake();
}

void ChangeTag::LateUpdate() {
    if (_CachedData) Place();
}

void ChangeTag::Place() {
    const UpgradeData* data = _CachedData.Get();
    const HomeSet* home = SceneController::Instance().HomeSet.Get();
    const Camera* camera = home ? home->Camera.Get() : nullptr;
    auto* rect = GetComponent<RectTransform>();
    const Canvas* canvas = GetObject().GetComponentInParent<Canvas>();
    // With any of these missing the tag stays where it was last placed.
    if (!data || !data->TagPos || !camera || !rect || !canvas) return;
    const glm::vec3 screen = camera->WorldToScreen(data->TagPos->Position());
    PlaceAtCanvasPoint(*rect, canvas->ScreenToCanvas({screen.x, screen.y}));
    // The frame's layout pass has run already: placed now, the tag keeps up with a moving camera.
    rect->ApplyLayout();
}

}  // namespace nest
