/*
 * Runs the top bar: counters that follow the wallet events, buttons that open the refill and shop
 * screens, and bursts of icons that fly to a counter. Init subscribes the counters and then pushes
 * the current balances by hand, since the events report only changes. ExplodeCurrency is static
 * and finds the bar through Instance, so it can be called with no bar present. It changes no
 * balance itself; a grant has to come from the handlers passed in.
 */
#include "economy/top_bar/ui_view_top.h"

#include <memory>
#include <utility>

#include "economy/energy/energy_manager.h"
#include "economy/energy/energy_ui.h"
#include "economy/energy_refill/ui_view_energy_refill.h"
#include "economy/top_bar/currency_ui.h"
#include "economy/top_bar/move_to_ui.h"
#include "economy/wallets/currency_manager.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/audio/haptic_controller.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/presentation/anim_mgr.h"
#include "foundation/presentation/object_pooler.h"
#include "foundation/scenes/scene_controller.h"
#include "store/shop/ui_view_shop.h"

namespace nest {

namespace {

constexpr float kPulseSeconds = 0.1f;
constexpr float kHapticPause = 0.1f;

void Play(SoundType sound) {
    if (SoundController* sounds = SoundController::Registered()) sounds->PlaySound(sound);
}

void Pulse(const Handle<CurrencyUI>& counter) {
    if (counter)
        AnimMgr::Animate(Handle<Object>(&counter->GetObject()), AnimMgr::Anim::UICollect, true, 1,
                         kPulseSeconds, 0);
}

}  // namespace

void UIViewTop::ExplodeCurrency(glm::vec3 startingPos, int amount, MergeType type, float time,
                                std::function<void()> onEach, std::function<void()> onFinal) {
    // `onFinal` goes in first, so the sound and pulse added below run after it. An empty function
    // is dropped by MoveToUICallback, so Invoke has no null handler to meet.
    auto final = std::make_shared<MoveToUICallback>(std::move(onFinal));
    auto each = std::make_shared<MoveToUICallback>(std::move(onEach));
    UIViewTop* top = Instance();
    Image* target = nullptr;
    if (top) {
        Handle<nest::CurrencyUI> counter;
        switch (type) {
            case MergeType::Coins:
                target = top->CoinIcon.Get();
                counter = top->CurrencyUI;
                Play(SoundType::CoinDooberBegin);
                // The handler keeps a copy of the handle because it can run long after this call
                // has returned; Pulse tests the counter at that moment.
                final->AddCallback([counter] {
                    Play(SoundType::CoinDooberEnd);
                    Pulse(counter);
                });
                break;
            case MergeType::Gems:
            case MergeType::Energy:
                target = type == MergeType::Gems ? top->GemIcon.Get() : top->EnergyIcon.Get();
                counter = type == MergeType::Gems ? top->GemsUI : top->EnergyUI;
                Play(SoundType::GemDooberBegin);
                final->AddCallback([counter] {
                    Play(SoundType::GemDooberEnd);
                    Pulse(counter);
                });
                break;
            case MergeType::EventToken:
                // Tokens have no counter here to pulse, and they borrow the star icon as their
                // target when TokenIcon is not set.
                target = top->TokenIcon ? top->TokenIcon.Get() : top->CoinIcon.Get();
                Play(SoundType::GemDooberBegin);
                final->AddCallback([] { Play(SoundType::GemDooberEnd); });
                break;
            // Other types fly to the star icon, without a start sound and with nothing added to
            // the landing.
            default:
                target = top->CoinIcon.Get();
                break;
        }
    }
    ObjectPooler* pool = top && top->_UIController ? top->_UIController->UIPool.Get() : nullptr;
    // With `amount` 3 and no pool, `each` runs three times and `final` once; with 0 or less the
    // loop is skipped and `final` alone runs.
    if (!target || !pool || amount < 1) {
        // Nothing can fly: what the landing would have done happens now.
        for (int i = 0; i < amount; ++i) each->Invoke();
        final->Invoke();
        return;
    }
    MoveToUI* last = nullptr;
    for (int i = 0; i < amount; ++i) {
        Handle<Object> copy = pool->SpawnFromPool(MoveToUI::kPoolTag, startingPos);
        MoveToUI* icon = copy ? copy->GetComponent<MoveToUI>() : nullptr;
        if (!icon) continue;
        MoveToUI::Callbacks callbacks;
        callbacks.reserve(2);
        // The icons share one `each` object, and the last index gets `final` behind it. For
        // `amount` 3, indexes 0 and 1 carry one entry and index 2 carries two.
        callbacks.push_back(each);
        if (i == amount - 1) callbacks.push_back(final);
        icon->Explode(*target, startingPos, time, std::move(callbacks));
        last = icon;
    }
    if (!last || !last->InFlight()) final->Invoke();
    HapticController::Haptic(HapticType::Success, kHapticPause);
}

void UIViewTop::Init(UIController& uiController) {
    UIView::Init(uiController);
    if (CurrencyUI)
        CurrencyManager::OnCurrencyChanged().Add(*CurrencyUI, [counter = CurrencyUI](int delta, int total) {
            if (counter) counter->UpdateText(delta, total);
        });
    if (GemsUI)
        CurrencyManager::OnGemsChanged().Add(*GemsUI, [counter = GemsUI](int delta, int total) {
            if (counter) counter->UpdateText(delta, total);
        });
    if (EnergyUI)
        EnergyManager::OnEnergyChanged().Add(*EnergyUI, [counter = EnergyUI](int delta, int total) {
            if (counter) counter->UpdateText(delta, total);
        });
    for (const Handle<Button>* refill : {&EnergyRefillButton, &EnergyPlusButton})
        if (*refill) (*refill)->OnClick.Add(*this, [] { UIViewEnergyRefill::Open(); });
    for (const Handle<Button>* shop : {&GemsButton, &ShopButton, &ShopButtonBoard, &ShopButtonEvent})
        if (*shop) (*shop)->OnClick.Add(*this, [this] { OpenShop(); });
    // Shows the balances as they stand now; the delta is 0 because nothing was earned or spent.
    if (EnergyUI) EnergyUI->UpdateText(0, EnergyManager::Energy());
    if (CurrencyUI) CurrencyUI->UpdateText(0, CurrencyManager::Currency());
    if (GemsUI) GemsUI->UpdateText(0, CurrencyManager::Gems());
    // A second listener beside the energy counter's own: that one updates the number, this one the
    // refill button and its plus mark.
    EnergyManager::OnEnergyChanged().Add(*this,
                                         [this](int amount, int total) { CheckMaxEnergy(amount, total); });
    CheckMaxEnergy(0, EnergyManager::Energy());
}

void UIViewTop::OpenShop() {
    const SceneController* scenes = SceneController::Registered();
    // With no scene controller registered the shop opens as if from home.
    const bool home = !scenes || scenes->CurrentGameScene == GameScenes::Home;
    if (UIViewShop* shop = UIViewShop::Instance())
        shop->OpenShop(UIViewShop::OpenType::store, home ? "HomeView" : "GameView", "");
}

void UIViewTop::SetButtonInput(const Handle<Button>& button, bool enabled) {
    // A button with a CanvasGroup on its own object is shut through the group's raycasts, and its
    // `interactable` stays as it was; without a group `interactable` itself is switched. The flag
    // is set, not counted, so one enable undoes several disables.
    if (!button) return;
    if (CanvasGroup* group = button->GetComponent<CanvasGroup>())
        group->blocksRaycasts = enabled;
    else
        button->interactable = enabled;
}

void UIViewTop::DisableTopUI() {
    DisableAllCurrencyButtons();
    DisableShopButton();
    // Switched separately because this button opens the shop too but is not in DisableShopButton's
    // list.
    SetButtonInput(GemsButton, false);
}

void UIViewTop::EnableTopUI() {
    EnableAllCurrencyButtons();
    EnableShopButton();
    SetButtonInput(GemsButton, true);
}

void UIViewTop::DisableAllCurrencyButtons() {
    for (const Handle<nest::CurrencyUI>* counter : {&EnergyUI, &CurrencyUI, &GemsUI})
        if (*counter) (*counter)->DisableInput();
}

void UIViewTop::EnableAllCurrencyButtons() {
    for (const Handle<nest::CurrencyUI>* counter : {&EnergyUI, &CurrencyUI, &GemsUI})
        if (*counter) (*counter)->EnableInput();
}

void UIViewTop::DisableShopButton() {
    for (const Handle<Button>* shop : {&ShopButton, &ShopButtonBoard, &ShopButtonEvent})
        SetButtonInput(*shop, false);
}

void UIViewTop::EnableShopButton() {
    for (const Handle<Button>* shop : {&ShopButton, &ShopButtonBoard, &ShopButtonEvent})
        SetButtonInput(*shop, true);
}

void UIViewTop::EnableEnergyUI() {
    if (EnergyUI) EnergyUI->EnableInput();
}

void UIViewTop::EnableCurrencyUI() {
    if (CurrencyUI) CurrencyUI->EnableInput();
}

void UIViewTop::EnableGemUI() {
    if (GemsUI) GemsUI->EnableInput();
}

glm::vec3 UIViewTop::GetEnergyUIPos() const {
    // With no counter the result is (0, 0, 0), which a caller cannot tell from a counter at the
    // origin.
    return EnergyUI ? EnergyUI->GetObject().GetTransform().Position() : glm::vec3(0);
}

void UIViewTop::CheckMaxEnergy(int /*amount*/, int newTotal) {
    // The threshold itself counts as full: with MaxForButton at 100, a total of 99 leaves the
    // refill open and 100 closes it. The first argument is there only to match the energy event
    // and plays no part.
    const bool below = newTotal < nest::EnergyUI::Settings().MaxForButton;
    if (EnergyRefillButton) EnergyRefillButton->interactable = below;
    if (EnergyPlusIcon) EnergyPlusIcon->SetActive(below);
}

}  // namespace nest
