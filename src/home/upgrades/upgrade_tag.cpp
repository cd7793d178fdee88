/*
 * Binds a pooled tag to one upgrade and keeps it placed, priced and tappable until it is put away.
 * Setup fills the texts, chooses the tap's handler and subscribes to the wallet; from then on
 * currency changes drive the pulse and LateUpdate drives the position. The handle to the upgrade
 * ties these together: once it goes dead, the next LateUpdate hides the tag, which also ends the
 * pulse and the subscription.
 */
#include "home/upgrades/upgrade_tag.h"

#include "economy/wallets/currency_manager.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/dialogs/ui_view_message.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/scenes/scene_controller.h"
#include "home/sets/home_set.h"
#include "home/upgrades/tag_motion.h"
#include "home/upgrades/tag_placement.h"
#include "home/upgrades/upgrade_data.h"

namespace nest {

namespace {
constexpr float kMessageFontSize = 45.0f;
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
        // A reused copy still carries the listener of its former upgrade; without the clearing,
        // one tap would run both.
        Button->OnClick.Clear();
        // The room is checked here, at binding, and not at the tap. With no home set loaded the
        // answer is false, so the ordinary panel is chosen.
        if (InSeasonalRoom())
            Button->OnClick.Add(*this, [this] { OpenSeasonalQuestPanel(); });
        else
            Button->OnClick.Add(*this, [this] { OpenQuestPanel(); });
    }
    Object& object = GetObject();
    Tweens& tweens = GetApp().GetTweens();
    // Ends tweens left on this object by an earlier binding, so that they do not run against the
    // new pop-in.
    tweens.KillTarget(object);
    // Dropped before subscribing again, so a tag set up twice without a Hide between still listens
    // once.
    CurrencyManager::OnCurrencyChanged().Remove(currencyListener_);
    currencyListener_ = CurrencyManager::OnCurrencyChanged().Add(
        *this, [this](int amount, int newTotal) { CanAffordCheck(amount, newTotal); });
    // The event tells only of later changes, so the first state of the pulse is worked out here.
    CanAffordCheck(0, CurrencyManager::Currency());

    object.SetActive(true);
    // Placed before the pop-in starts, so that a reused tag does not grow at its former upgrade's
    // spot.
    Place();
    PopTagIn(object);
}

void UpgradeTag::CanAffordCheck(int /*amount*/, int /*newTotal*/) {
    if (!Notify || !_CachedData) return;
    // The balance is read from the wallet and both arguments are ignored, which is why Setup can
    // pass 0 as the amount.
    ShowTagAffordable(*Notify, NotifyTween, CurrencyManager::CanAfford(_CachedData->Cost));
}

void UpgradeTag::OpenQuestPanel() {
    if (!_CachedData) return;
    // The price is checked anew at each tap, independently of whether the mark is pulsing.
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
    // Without a home view the message still opens, with a null icon.
    const Sprite* icon = home ? home->CantAffordSprite : nullptr;
    UIViewMessage::ShowMessage(
        Strings::Get(coins ? "EARN_COINS" : "EARN_STARS"), Strings::Get(coins ? "COINS_CAPS" : "STARS_CAPS"),
        Strings::Get("PLAY"), "", [] { SceneController::Instance().SetScene(GameScenes::Board); }, {},
        kMessageFontSize, icon, true, kMessageIconSize, false);
}

// The binding to the upgrade is kept; only the display, the pulse and the wallet listener end.
// Setup starts all three again.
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
    // With any of these missing the tag stays where it was last placed.
    if (!data || !data->TagPos || !camera || !rect) return;
    // The filter accepts only siblings that are tags with a live upgrade, so unbound copies in the
    // pool do not count.
    PlaceTagOverWorldPoint(*rect, *camera, data->TagPos->Position(), [](const Object& sibling) {
        const auto* other = sibling.GetComponent<UpgradeTag>();
        return other && other->_CachedData;
    });
}

}  // namespace nest
