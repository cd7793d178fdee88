#include "home/upgrades/upgrade_tag.h"

#include "economy/wallets/currency_manager.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/dialogs/ui_view_message.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/scenes/scene_controller.h"
#include "home/sets/home_set.h"
#include "home/upgrades/upgrade_data.h"

namespace nest {

namespace {
constexpr float kPopScale = 1.35f;
constexpr float kPopSeconds = 0.25f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kPulseScale = 1.35f;
constexpr float kPulseSeconds = 0.35f;
constexpr float kStillSeconds = 0.15f;
constexpr float kStillAlpha = 0.45f;
constexpr float kMessageFontSize = 45.0f;
constexpr float kScreenMargin = 12.0f;
constexpr float kStackGap = 8.0f;
constexpr float kMessageIconSize = 600.0f;

bool InSeasonalRoom() {
    const HomeSet* home = SceneController::Instance().HomeSet.Get();
    return home && home->InEvent;
}
}  // namespace

void UpgradeTag::Setup(UpgradeData& data) {
    _CachedData = Handle<UpgradeData>(data);
    if (NameText) NameText->text = Strings::Get(data.Name);
    if (CostText) {
        // One line on the tag: the stars' line ends with a break, meant for a gem price below it.
        std::string price = data.Cost.MakeString();
        while (!price.empty() && price.back() == '\n') price.pop_back();
        CostText->text = price;
    }
    if (Button) {
        Button->GetObject().SetName(kButtonPrefix + data.GetObject().Name());
        Button->OnClick.Clear();
        if (InSeasonalRoom())
            Button->OnClick.Add(*this, [this] { OpenSeasonalQuestPanel(); });
        else
            Button->OnClick.Add(*this, [this] { OpenQuestPanel(); });
    }
    Object& object = GetObject();
    Tweens& tweens = GetApp().GetTweens();
    tweens.KillTarget(object);
    CurrencyManager::OnCurrencyChanged().Remove(currencyListener_);
    currencyListener_ = CurrencyManager::OnCurrencyChanged().Add(
        *this, [this](int amount, int newTotal) { CanAffordCheck(amount, newTotal); });
    CanAffordCheck(0, CurrencyManager::Currency());

    object.SetActive(true);
    Place();
    object.GetTransform().localScale = glm::vec3(0.0f);
    tweens.Sequence()
        .Append(tweens.Scale(object, kPopScale, kPopSeconds))
        .Append(tweens.Scale(object, 1.0f, kSettleSeconds))
        .SetTarget(object);
}

void UpgradeTag::CanAffordCheck(int /*amount*/, int /*newTotal*/) {
    if (!Notify || !_CachedData) return;
    Tweens& tweens = GetApp().GetTweens();
    const bool affordable = CurrencyManager::CanAfford(_CachedData->Cost);
    // Still, the mark fades back, so that a glance tells what can be bought now.
    if (Image* mark = Notify->GetComponentInChildren<Image>(true))
        mark->color.a = affordable ? 1.0f : kStillAlpha;
    if (affordable) {
        if (NotifyTween.IsActive()) return;
        Notify->GetTransform().localScale = glm::vec3(1.0f);
        NotifyTween = tweens.Scale(Notify, kPulseScale, kPulseSeconds).SetLoops(-1, LoopType::Yoyo);
    } else {
        NotifyTween.Kill();
        tweens.Scale(Notify, 1.0f, kStillSeconds);
    }
}

void UpgradeTag::OpenQuestPanel() {
    if (!_CachedData) return;
    if (CurrencyManager::CanAfford(_CachedData->Cost)) {
        if (UIViewHome* home = UIViewHome::Instance()) home->ShowQuestPanel(*_CachedData, this);
        SoundController::Instance().PlaySound(SoundType::UpgradeOptionTapped);
    } else {
        ShowCantAfford(SaveManager::IsEventBoard());
    }
}

void UpgradeTag::OpenSeasonalQuestPanel() {
    if (!_CachedData) return;
    if (CurrencyManager::CanAfford(_CachedData->Cost)) {
        // TODO(events): UIViewSeasonalHome::ShowQuestPanel(data, this) once the seasonal home exists.
        SoundController::Instance().PlaySound(SoundType::UpgradeOptionTapped);
    } else {
        ShowCantAfford(true);
    }
}

void UpgradeTag::ShowCantAfford(bool coins) {
    // TODO(events): in the seasonal room the seasonal home view's picture.
    const UIViewHome* home = UIViewHome::Instance();
    const Sprite* icon = home ? home->CantAffordSprite : nullptr;
    UIViewMessage::ShowMessage(
        Strings::Get(coins ? "EARN_COINS" : "EARN_STARS"), Strings::Get(coins ? "COINS_CAPS" : "STARS_CAPS"),
        Strings::Get("PLAY"), "", [] { SceneController::Instance().SetScene(GameScenes::Board); }, {},
        kMessageFontSize, icon, true, kMessageIconSize, false);
}

void UpgradeTag::Hide() {
    GetObject().SetActive(false);
    NotifyTween.Kill();
    CurrencyManager::OnCurrencyChanged().Remove(currencyListener_);
    currencyListener_ = 0;
}

void UpgradeTag::OnEnable() {
    // The ring hands a copy out anew while it may still be shown, which ends every handle to it,
    // its own parts' included.
    NameText.Retake();
    CostText.Retake();
    Button.Retake();
    Notify.Retake();
}

void UpgradeTag::LateUpdate() {
    if (!_CachedData) {
        // The room it named is gone (an age-up, a change of scene): nothing to point at.
        Hide();
        return;
    }
    Place();
}

void UpgradeTag::Place() {
    const UpgradeData* data = _CachedData.Get();
    const HomeSet* home = SceneController::Instance().HomeSet.Get();
    const Camera* camera = home ? home->Camera.Get() : nullptr;
    auto* rect = GetComponent<RectTransform>();
    const RectTransform* parent = rect ? rect->ParentRectTransform() : nullptr;
    const Canvas* canvas = rect ? GetObject().GetComponentInParent<Canvas>() : nullptr;
    if (!data || !data->TagPos || !camera || !parent || !canvas) return;
    const glm::vec3 screen = camera->WorldToScreen(data->TagPos->Position());
    // Kept whole on the screen: a point near its edge does not push the tag off it.
    const glm::vec2 size = rect->Size();
    const glm::vec2 screenUnits = canvas->Size();
    const glm::vec2 low{size.x * rect->pivot.x + kScreenMargin, size.y * rect->pivot.y + kScreenMargin};
    const glm::vec2 high = screenUnits -
                           glm::vec2(size.x * (1 - rect->pivot.x), size.y * (1 - rect->pivot.y)) -
                           glm::vec2(kScreenMargin);
    const glm::vec2 point =
        glm::clamp(canvas->ScreenToCanvas({screen.x, screen.y}), low, glm::max(low, high));
    // From canvas units into the parent's, then relative to the anchors' point.
    const glm::vec4 local = glm::inverse(parent->CanvasMatrix()) * glm::vec4(point, 0, 1);
    const glm::vec4 box = parent->PivotRect();
    const glm::vec2 anchor{glm::mix(box.x, box.z, rect->anchorMin.x),
                           glm::mix(box.y, box.w, rect->anchorMin.y)};
    rect->anchorMax = rect->anchorMin;
    rect->anchoredPosition = glm::vec2(local) - anchor;
    StandClear(*rect);
    // The frame's layout pass has run already: placed now, the tag keeps up with a moving camera.
    rect->ApplyLayout();
}

void UpgradeTag::StandClear(RectTransform& rect) {
    // Tags are placed in the order of their copies, so the earlier ones are where they will be drawn.
    Object* container = GetObject().Parent();
    if (!container) return;
    const glm::vec2 size = rect.Size();
    const std::size_t passes = container->Children().size();
    for (std::size_t pass = 0; pass < passes; ++pass) {
        bool moved = false;
        for (Object* sibling : container->Children()) {
            if (sibling == &GetObject()) break;
            const auto* other = sibling->GetComponent<UpgradeTag>();
            const auto* otherRect = sibling->GetComponent<RectTransform>();
            if (!other || !other->_CachedData || !sibling->ActiveSelf() || !otherRect) continue;
            const glm::vec2 gap = glm::abs(rect.anchoredPosition - otherRect->anchoredPosition);
            if (gap.x >= size.x || gap.y >= size.y) continue;
            rect.anchoredPosition.y = otherRect->anchoredPosition.y + size.y + kStackGap;
            moved = true;
        }
        if (!moved) return;
    }
}

}  // namespace nest
