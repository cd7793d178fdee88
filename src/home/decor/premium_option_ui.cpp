/*
 * Runs the choice between an upgrade's base look, video style and gem style. Show takes the
 * upgrade and its styles, marks what the save already owns and preselects a card; Select then
 * previews a look and picks the wording of the confirm button. Confirm applies an owned or base
 * look at once, and otherwise charges gems or starts a video. Each successful path goes through
 * SetActiveUpgrade, which edits the save in memory, and Close, which writes it and schedules the
 * announcement. Two save lists carry the state: PurchasedPremium holds owned looks, PremiumUpgades
 * the looks in use.
 */
#include "home/decor/premium_option_ui.h"

#include <algorithm>
#include <vector>

#include "economy/wallets/currency_manager.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/data/log.h"
#include "engine/data/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/audio/haptic_controller.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/presentation/object_pooler.h"
#include "foundation/scenes/scene_controller.h"
#include "home/decor/look_icon.h"
#include "home/decor/upgrade_option_ui.h"
#include "home/rooms/room_settings.h"
#include "home/sets/home_set.h"
#include "home/upgrades/premium_upgrade_data.h"
#include "home/upgrades/upgrade_data.h"
#include "online/ads/ad_mgr.h"
#include "online/analytics/analytics.h"
#include "store/shop/ui_view_shop.h"

namespace nest {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

void SetShown(const Handle<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

Handle<Object> ObjectOf(const Handle<UpgradeOptionUI>& card) {
    return card ? Handle<Object>(&card->GetObject()) : Handle<Object>();
}

void PlaySound(SoundType type) {
    if (SoundController* sound = SoundController::Registered()) sound->PlaySound(type);
}

/// The room whose upgrades are on sale; analytics name it also while the seasonal room is shown.
std::string CurrentRoomId() {
    HomeSet* home = SceneController::Instance().HomeSet.Get();
    return home && home->CurrentRoom ? home->CurrentRoom->Id : std::string();
}

}  // namespace

// Show calls this directly, so it can run more than once on the same panel. The flag keeps the
// handlers from being added again; otherwise one tap on the confirm button would run Confirm
// twice.
void PremiumOptionUI::Awake() {
    if (wired_) return;
    wired_ = true;
    auto wire = [this](const Handle<UpgradeOptionUI>& card, PremiumSelected option) {
        if (card && card->Button) card->Button->OnClick.Add(*this, [this, option] { Select(option); });
    };
    wire(DefaultOptionUI, PremiumSelected::DefaultOption);
    wire(RVOptionUI, PremiumSelected::RvOption);
    wire(GemOptionUI, PremiumSelected::GemOption);
    if (ConfirmButton) ConfirmButton->OnClick.Add(*this, [this] { Confirm(); });
}

// Saves store this name, so renaming the upgrade's object makes an earlier choice of the base look
// unrecognised.
std::string PremiumOptionUI::DefaultKey() const {
    return DefaultData ? DefaultData->GetObject().Name() : std::string();
}

bool PremiumOptionUI::CheckPremiumDefaultSavedStatus() const {
    return Contains(PersistentData::Data().PurchasedPremium, DefaultKey());
}
// A missing style counts as not owned, so callers need no null test first.
bool PremiumOptionUI::CheckPremiumRVSavedStatus() const {
    return RvData && Contains(PersistentData::Data().PurchasedPremium, RvData->SaveName);
}
bool PremiumOptionUI::CheckPremiumGemSavedStatus() const {
    return GemData && Contains(PersistentData::Data().PurchasedPremium, GemData->SaveName);
}

void PremiumOptionUI::Show(UpgradeData& defaultData, PremiumUpgradeData* rvData,
                           PremiumUpgradeData* gemData) {
    Awake();
    DefaultData = Handle<UpgradeData>(&defaultData);
    RvData = Handle<PremiumUpgradeData>(rvData);
    GemData = Handle<PremiumUpgradeData>(gemData);
    if (GemCost && gemData) GemCost->text = gemData->Cost.MakeString();

    const bool defaultOwned = CheckPremiumDefaultSavedStatus();
    const bool rvOwned = CheckPremiumRVSavedStatus();
    const bool gemOwned = CheckPremiumGemSavedStatus();
    // Each card shows either its price or its owned mark: with a gem style in PurchasedPremium,
    // GemIcon goes off and FreeText comes on. The base look is treated alike and reads as owned
    // once it has been confirmed.
    SetShown(DefaultIcon, !defaultOwned);
    if (DefaultOptionUI) SetShown(DefaultOptionUI->FreeText, defaultOwned);
    SetShown(GemIcon, !gemOwned);
    if (GemOptionUI) SetShown(GemOptionUI->FreeText, gemOwned);
    SetShown(RVIcon, !rvOwned);
    SetShown(RVText, !rvOwned);
    if (RVOptionUI) SetShown(RVOptionUI->FreeText, rvOwned);

    GetObject().SetActive(true);
    if (Panel) {
        Tweens& tweens = GetApp().GetTweens();
        // A pop still running from an earlier opening would keep writing the scale, so it is
        // stopped before the panel is flattened to zero. SetTarget ties the new tween to the panel
        // so that this call can find it next time.
        tweens.KillTarget(*Panel);
        Panel->GetTransform().localScale = glm::vec3(0, 0, 1);
        tweens.Scale(Panel, glm::vec3(1), kPopSeconds).SetEase(Ease::OutBack).SetTarget(*Panel);
    }
    auto picture = [](const Handle<UpgradeOptionUI>& card, const std::string& key,
                      const Handle<Object>& look) {
        if (card && card->Picture) card->Picture->SetLook(key, look);
    };
    picture(DefaultOptionUI, DefaultKey(), defaultData.ObjectToShow);
    SetShown(ObjectOf(RVOptionUI), rvData != nullptr);
    if (rvData) picture(RVOptionUI, rvData->SaveName, rvData->ObjectToShow);
    SetShown(ObjectOf(GemOptionUI), gemData != nullptr);
    if (gemData) picture(GemOptionUI, gemData->SaveName, gemData->ObjectToShow);
    ShuffleAndSelectOptions();
}

// Chooses the card selected on opening. A look in use for this upgrade wins, then the base look
// for a new player, and otherwise the card that a shuffle leaves first in Container.
void PremiumOptionUI::ShuffleAndSelectOptions() {
    if (DefaultSelected) DefaultSelected->SetSiblingIndex(0);
    if (GemSelected) GemSelected->SetAsLastSibling();

    const PlayerData& save = PersistentData::Data();
    const std::vector<std::string>& chosen = save.PremiumUpgades;
    if (Contains(chosen, DefaultKey())) return Select(PremiumSelected::DefaultOption);
    if (RvData && Contains(chosen, RvData->SaveName)) return Select(PremiumSelected::RvOption);
    if (GemData && Contains(chosen, GemData->SaveName)) return Select(PremiumSelected::GemOption);
    // The very first purchase of the game keeps to the base look.
    if (save.PurchasedUpgrades.size() <= 1 && save.CurrentTaskListId == 0)
        return Select(PremiumSelected::DefaultOption);

    if (!Container || Container->Children().size() < 3) return Select(PremiumSelected::DefaultOption);
    Random& random = GetApp().GetRandom();
    const int k = random.Range(1, 3);
    // Starting from base, video, gem, a k of 1 gives video, base, gem; when the second draw is 0.5
    // or more, the gem card at index 2 then moves to the front as well, giving gem, video, base.
    // Nothing here restores the order afterwards, so the next shuffle starts from this one.
    Container->Children()[static_cast<std::size_t>(k)]->SetSiblingIndex(0);
    if (random.Value() >= 0.5f) Container->Children()[2]->SetSiblingIndex(0);
    const Object* first = Container->Children().front();
    if (RVOptionUI && first == &RVOptionUI->GetObject()) return Select(PremiumSelected::RvOption);
    if (GemOptionUI && first == &GemOptionUI->GetObject()) return Select(PremiumSelected::GemOption);
    Select(PremiumSelected::DefaultOption);
}

void PremiumOptionUI::Preview(PremiumSelected selected) {
    if (DefaultData) SetShown(DefaultData->ObjectToShow, selected == PremiumSelected::DefaultOption);
    if (RvData) SetShown(RvData->ObjectToShow, selected == PremiumSelected::RvOption);
    if (GemData) SetShown(GemData->ObjectToShow, selected == PremiumSelected::GemOption);
}

void PremiumOptionUI::Select(PremiumSelected selected) {
    CurrentSelected = selected;
    Preview(selected);
    // All cards and markers are reset first, so the previous selection needs no tracking and two
    // markers are not left showing at once.
    for (const Handle<UpgradeOptionUI>* card : {&DefaultOptionUI, &RVOptionUI, &GemOptionUI}) {
        if (!*card) continue;
        if ((*card)->Container) (*card)->Container->color = NotSelectedColor;
        SetShown((*card)->Highlight, false);
    }
    SetShown(DefaultSelected, false);
    SetShown(RVSelected, false);
    SetShown(GemSelected, false);

    Handle<UpgradeOptionUI> card;
    Handle<Object> marker;
    switch (selected) {
        case PremiumSelected::GemOption:
            if (BuyCost && GemData) BuyCost->text = GemData->Cost.MakeString();
            card = GemOptionUI;
            // An owned style costs nothing more, so it borrows the base look's plain confirm
            // marker instead of the one with the price.
            marker = CheckPremiumGemSavedStatus() ? DefaultSelected : GemSelected;
            break;
        case PremiumSelected::RvOption:
            card = RVOptionUI;
            marker = CheckPremiumRVSavedStatus() ? DefaultSelected : RVSelected;
            break;
        case PremiumSelected::DefaultOption:
            card = DefaultOptionUI;
            marker = DefaultSelected;
            break;
        default:
            PlaySound(SoundType::UpgradeOptionTapped);
            return;
    }
    if (card && card->Container) card->Container->color = SelectedColor;
    SetShown(marker, true);
    if (card) SetShown(card->Highlight, true);
    PlaySound(SoundType::UpgradeOptionTapped);
}

void PremiumOptionUI::Confirm() {
    std::string key;
    switch (CurrentSelected) {
        case PremiumSelected::GemOption:
            key = GemData ? GemData->SaveName : std::string();
            // Ownership is read from the save again here, so a style already paid for is applied
            // without a second charge.
            if (CheckPremiumGemSavedStatus())
                Apply(key);
            else
                PurchaseOption();
            break;
        case PremiumSelected::RvOption:
            key = RvData ? RvData->SaveName : std::string();
            if (CheckPremiumRVSavedStatus())
                Apply(key);
            else
                ShowRV();
            break;
        case PremiumSelected::DefaultOption:
            key = DefaultKey();
            Apply(key);
            break;
    }
    Preview(CurrentSelected);
    // Sent on every confirmation, also one that only starts a video or finds too few gems.
    Analytics::DDNA_LogEvent_upgradedecoration(CurrentRoomId(), key, CurrentSelected);
}

void PremiumOptionUI::Sparkle(const Object* at) {
    SceneController& scenes = SceneController::Instance();
    if (!at || !scenes.ObjectPool) return;
    const Transform& place = at->GetTransform();
    scenes.ObjectPool->SpawnFromPool(kSparklePool, place.Position(), place.Rotation());
}

// Used for looks that need no payment. The sparkle appears at the base look's object even when an
// owned video or gem style is applied.
void PremiumOptionUI::Apply(const std::string& key) {
    Sparkle(DefaultData ? DefaultData->ObjectToShow.Get() : nullptr);
    HapticController::Haptic(HapticType::Success, kHapticWait);
    PlaySound(SoundType::PremiumUpgradeConfirmed);
    SetActiveUpgrade(key);
    Close();
}

void PremiumOptionUI::PurchaseOption() {
    if (!GemData) return;
    // Too few gems leaves the save untouched and the panel open while the shop is brought up.
    if (!CurrencyManager::CanAfford(GemData->Cost)) {
        HapticController::Haptic(HapticType::Failure, kHapticWait);
        StartRoutine(OpenShopForGems(Handle<PremiumOptionUI>(this)));
        return;
    }
    const std::string key = GemData->SaveName;
    const Cost price = GemData->Cost;
    // The look is recorded before the gems are taken, and Close writes the save once both are
    // done.
    SetActiveUpgrade(key);
    CurrencyManager::Use(price, "premium upgrade", key);
    Sparkle(GemData->ObjectToShow.Get());
    HapticController::Haptic(HapticType::Success, kHapticWait);
    PlaySound(SoundType::PremiumUpgradeConfirmed);
    Analytics::IncreasePremiumDecorPurchase();
    Close();
}

// Waits 0.15 seconds, opens the shop, then waits another 0.35 before scrolling, half a second in
// all. The panel comes as a handle and is tested after the waits because it may be destroyed in
// between.
Routine<> PremiumOptionUI::OpenShopForGems(Handle<PremiumOptionUI> panel) {
    co_await Seconds(kShopDelay);
    UIViewShop* shop = UIViewShop::Instance();
    if (!shop) co_return;
    shop->OpenShop(UIViewShop::OpenType::pop_up, kShopView, "");
    co_await Seconds(kScrollDelay);
    if (panel && panel->GemOptionUI) shop->ScrollToGems(panel->GemOptionUI->GetTransform());
}

void PremiumOptionUI::ShowRV() {
    // The video can end long after this call returns. The callback holds a handle and not a bare
    // pointer, so it does nothing if the panel has been destroyed by then.
    Handle<PremiumOptionUI> self(this);
    AdMgr::Instance().ShowRewardedAd(RVType::premium_upgrade, [self] {
        if (self) self->OnRVCompleted();
    });
}

void PremiumOptionUI::OnRVCompleted() {
    if (!RvData) {
        LogError("RV Data Null - Error");
        return;
    }
    HapticController::Haptic(HapticType::Success, kHapticWait);
    PlaySound(SoundType::PremiumUpgradeConfirmed);
    SetActiveUpgrade(RvData->SaveName);
    Sparkle(RvData->ObjectToShow.Get());
    Close();
}

// Leaves one look of this upgrade in use, while ownership only grows. With PremiumUpgades holding
// lamp_gem and sofa, choosing sofa_video removes sofa and leaves lamp_gem and sofa_video;
// PurchasedPremium gains sofa_video and keeps the rest.
void PremiumOptionUI::SetActiveUpgrade(const std::string& saveName) {
    PlayerData& save = PersistentData::Data();
    std::erase(save.PremiumUpgades, DefaultKey());
    if (RvData) std::erase(save.PremiumUpgades, RvData->SaveName);
    if (GemData) std::erase(save.PremiumUpgades, GemData->SaveName);
    if (!Contains(save.PremiumUpgades, saveName)) save.PremiumUpgades.push_back(saveName);
    if (!Contains(save.PurchasedPremium, saveName)) save.PurchasedPremium.push_back(saveName);
}

void PremiumOptionUI::Close() {
    GetObject().SetActive(false);
    PersistentData::Save(false, false);
    // The announcement outlives the closed panel, so it runs on the scene controller.
    SceneController::Instance().StartRoutine(AnnounceConfirm(DefaultData));
}

// The home view is looked up after the wait and the upgrade is held by handle, so if either is
// gone a second later nothing is announced.
Routine<> PremiumOptionUI::AnnounceConfirm(Handle<UpgradeData> data) {
    co_await Seconds(kConfirmEventDelay);
    UIViewHome* home = UIViewHome::Instance();
    if (home && data) home->OnPremiumUpgradeConfirm(*data);
}

}  // namespace nest
