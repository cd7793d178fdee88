#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "foundation/framework/ui_view.h"
#include "foundation/records/merge_type.h"

namespace nest {

class Button;
class CanvasGroup;
class CurrencyUI;
class EnergyUI;
class Image;
class Object;

/// The counters of energy, stars and gems over both sets, with the energy refill and shop buttons;
/// the target of every icon that flies to a wallet.
class UIViewTop : public UIView<UIViewTop> {
public:
    Handle<Button> EnergyRefillButton;
    /// The plus mark on the energy counter, shown while a refill is allowed.
    Handle<Object> EnergyPlusIcon;
    Handle<Button> GemsButton;
    Handle<Button> ShopButton;
    Handle<Button> ShopButtonBoard;
    /// Optional.
    Handle<Button> ShopButtonEvent;
    Handle<nest::CurrencyUI> EnergyUI;
    Handle<nest::CurrencyUI> CurrencyUI;
    Handle<nest::CurrencyUI> GemsUI;
    /// The plus mark's own button, which opens the refill screen too.
    Handle<Button> EnergyPlusButton;
    Handle<nest::EnergyUI> EnergyTimer;
    Handle<Image> CoinIcon;
    Handle<Image> GemIcon;
    Handle<Image> EnergyIcon;
    Handle<Image> TokenIcon;

    /// Flies `amount` icons of a wallet from a canvas point to its counter. `onEach` runs as each icon
    /// lands; `onFinal` when the last one launched lands, before the end sound and the counter's pulse
    /// (so a grant made there shows in the pulse). `onFinal` runs exactly once even when its icon is
    /// reused by the pool, and at once when there is no top bar; with `amount` below 1 nothing flies
    /// and it runs at once. A scene change cuts it off: pay through `OwedRewards` for that case.
    static void ExplodeCurrency(glm::vec3 startingPos, int amount, MergeType type, float time = 0.2f,
                                std::function<void()> onEach = {}, std::function<void()> onFinal = {});

    void DisableTopUI();
    void EnableTopUI();
    void DisableAllCurrencyButtons();
    void EnableAllCurrencyButtons();
    void DisableShopButton();
    void EnableShopButton();
    void EnableEnergyUI();
    void EnableCurrencyUI();
    void EnableGemUI();
    Image* GetCoinIcon() const { return CoinIcon.Get(); }
    Image* GetGemIcon() const { return GemIcon.Get(); }
    Image* GetEnergyIcon() const { return EnergyIcon.Get(); }
    /// World position of the energy counter.
    glm::vec3 GetEnergyUIPos() const;
    /// The refill button takes presses and its plus mark shows while `newTotal` is below the refill
    /// threshold.
    void CheckMaxEnergy(int amount, int newTotal);

    void Init(UIController& uiController) override;

private:
    void OpenShop();
    static void SetButtonInput(const Handle<Button>& button, bool enabled);
};

}  // namespace nest
