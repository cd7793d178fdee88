#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "home/decor/premium_selected.h"

namespace nest {

class Button;
class Object;
class PremiumUpgradeData;
class Text;
class UpgradeData;
class UpgradeOptionUI;

/// The style panel: the base look, the video style and the gem style of an upgrade side by side,
/// the selected one previewed live in the room, and the confirmation that applies it, charging gems
/// or playing a video for a style not yet owned.
///
/// While it is open it takes every tap on the screen, so that nothing behind it can take away the
/// upgrade being styled.
class PremiumOptionUI : public Component {
public:
    using PremiumSelected = nest::PremiumSelected;

    static constexpr float kShopDelay = 0.15f;
    static constexpr float kScrollDelay = 0.35f;
    static constexpr float kConfirmEventDelay = 1.0f;
    static constexpr float kHapticWait = 0.1f;
    static constexpr const char* kShopView = "UpgradeView";
    static constexpr const char* kSparklePool = "ItemSparkle";
    static constexpr float kPopSeconds = 0.25f;

    /// The cream panel, which pops in as the style panel opens.
    Handle<Object> Panel;
    Handle<Button> ConfirmButton;
    Handle<UpgradeOptionUI> DefaultOptionUI;
    Handle<UpgradeOptionUI> RVOptionUI;
    Handle<UpgradeOptionUI> GemOptionUI;
    /// Parent of the three cards; the preselection reorders its children.
    Handle<Object> Container;
    Handle<Object> DefaultSelected;
    Handle<Object> RVSelected;
    Handle<Object> GemSelected;
    Handle<Text> GemCost;
    Handle<Text> BuyCost;
    glm::vec4 SelectedColor{1, 1, 1, 1};
    glm::vec4 NotSelectedColor{1, 1, 1, 1};
    Handle<Object> DefaultIcon;
    Handle<Object> RVIcon;
    Handle<Object> GemIcon;
    Handle<Object> RVText;

    Handle<UpgradeData> DefaultData;
    Handle<PremiumUpgradeData> RvData;
    Handle<PremiumUpgradeData> GemData;
    PremiumSelected CurrentSelected = PremiumSelected::DefaultOption;

    /// Fills and opens the panel and preselects an option; either style may be missing.
    void Show(UpgradeData& defaultData, PremiumUpgradeData* rvData, PremiumUpgradeData* gemData);
    /// Selects an option and shows it in the room.
    void Select(PremiumSelected selected);
    void Confirm();
    void PurchaseOption();
    void ShowRV();
    void OnRVCompleted();
    /// Records a choice in the main save without writing it.
    void SetActiveUpgrade(const std::string& saveName);
    /// Closes the panel, writes the save and announces the choice a moment later.
    void Close();
    void ShuffleAndSelectOptions();
    bool CheckPremiumDefaultSavedStatus() const;
    bool CheckPremiumRVSavedStatus() const;
    bool CheckPremiumGemSavedStatus() const;

    /// The base look's key: the name of the upgrade's own object.
    std::string DefaultKey() const;

protected:
    void Awake() override;

private:
    void Preview(PremiumSelected selected);
    void Apply(const std::string& key);
    void Sparkle(const Object* at);
    static Routine<> OpenShopForGems(Handle<PremiumOptionUI> panel);
    static Routine<> AnnounceConfirm(Handle<UpgradeData> data);

    bool wired_ = false;
};

}  // namespace nest
