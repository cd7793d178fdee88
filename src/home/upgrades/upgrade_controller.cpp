/*
 * Keeps the list of the current room's upgrades and works out their prices, tags and purchases.
 * Setup takes the list from the home's live room, applies the price increase, then runs the status
 * pass, so prices are final before a tag is bound to them. An upgrade is known to the saves by its
 * place in the list, and prerequisites are given as such places. A level-up clears the purchases,
 * since the same places mean other upgrades in the next room.
 */
#include "home/upgrades/upgrade_controller.h"

#include <algorithm>
#include <cmath>

#include "economy/levels/level_controller.h"
#include "economy/wallets/currency_manager.h"
#include "engine/data/preferences.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/scenes/scene_controller.h"
#include "home/rooms/room_settings.h"
#include "home/sets/home_set.h"
#include "home/upgrades/upgrade_data.h"
#include "home/upgrades/upgrade_tag.h"

namespace nest {

namespace {
RoomSettings* CurrentRoom() {
    HomeSet* home = SceneController::Instance().HomeSet.Get();
    return home ? home->CurrentRoom.Get() : nullptr;
}
}  // namespace

void UpgradeController::Awake() {
    Singleton::Awake();
    // Only the registered instance listens, so a duplicate does not clear the saves a second time
    // on a level-up.
    if (Registered() != this) return;
    LevelController::Instance().OnLevelUp.Add(*this, [this] { ClearSaves(); });
}

void UpgradeController::Start() {
    ConvertPremiumUpgrades();
}

void UpgradeController::Setup() {
    RoomSettings* room = CurrentRoom();
    // With no room the list is emptied, so the queries below do not answer from the previous room.
    RoomUpgradeList = room ? room->Upgrades : std::vector<Handle<UpgradeData>>{};
    DynamicallyScaleStars();
    CheckUpgradeStatus();
}

void UpgradeController::DynamicallyScaleStars() {
    if (SaveManager::IsEventBoard()) return;
    Preferences& preferences = GetApp().GetPreferences();
    // The key's presence marks the decision as made, not its value: a stored 0 means no increase,
    // and still prevents a new decision once the player has earned more.
    if (preferences.HasKey(kDynamicStarScaleKey)) {
        _dynamicStarIncrease = preferences.GetInt(kDynamicStarScaleKey);
        SetDynamicScaling();
        return;
    }
    int total = 0;
    int count = 0;
    for (const Handle<UpgradeData>& upgrade : RoomUpgradeList) {
        if (!upgrade) continue;
        total += upgrade->Cost.Currency;
        ++count;
    }
    const int balance = CurrencyManager::Currency();
    LogInfo("cost {} / currency {} / upgrades {}", total, balance, count);
    // Decided once, from the balance at the room's first load; later loads apply the same increase.
    if (balance > total && count > 0) {
        // A balance of 500 against four upgrades costing 300 in total gives 500 / 4 = 125 more for
        // each.
        _dynamicStarIncrease =
            static_cast<int>(std::floor(static_cast<float>(balance) / static_cast<float>(count)));
        preferences.SetInt(kDynamicStarScaleKey, _dynamicStarIncrease);
        preferences.Save();
        SetDynamicScaling();
    } else {
        preferences.SetInt(kDynamicStarScaleKey, 0);
        preferences.Save();
    }
}

void UpgradeController::SetDynamicScaling() {
    if (_dynamicStarIncrease <= 0) return;
    LogInfo("Applying dynamic scaling: {}", _dynamicStarIncrease);
    // Only the live copy's prices change, so loads never compound.
    for (const Handle<UpgradeData>& upgrade : RoomUpgradeList) {
        if (!upgrade) continue;
        int& price = upgrade->Cost.Currency;
        price += _dynamicStarIncrease;
        // Rounds down to a multiple of ten: 30 raised by 125 is 155 and becomes 150. A small
        // increase can vanish this way, as 20 raised by 7 is 20 again.
        price = static_cast<int>(std::floor(static_cast<float>(price) / 10.0f)) * 10;
    }
}

bool UpgradeController::PreReqsBought(const UpgradeData& data) {
    // Counts from the saves, not from the Unlocked flags. An empty list compares 0 with 0, so an
    // upgrade without prerequisites is open from the start.
    const auto bought = std::count_if(data.PreReqs.begin(), data.PreReqs.end(),
                                      [](int place) { return SaveManager::CheckUpgradeUnlocked(place); });
    return bought >= static_cast<std::ptrdiff_t>(data.PreReqs.size());
}

void UpgradeController::CheckUpgradeStatus() {
    for (std::size_t i = 0; i < RoomUpgradeList.size(); ++i) {
        UpgradeData* data = RoomUpgradeList[i].Get();
        if (!data) continue;
        const bool bought = SaveManager::CheckUpgradeUnlocked(static_cast<int>(i));
        data->Setup(bought);
        if (bought || !PreReqsBought(*data)) continue;
        data->PreReqsMet = true;
        // The pass is repeated on the same room, for instance on leaving the seasonal event room;
        // an upgrade that has its tag keeps it instead of taking another from the home screen.
        if (data->Tag) continue;
        UIViewHome* home = UIViewHome::Instance();
        UpgradeTag* tag = home ? home->GetUpgradeTag() : nullptr;
        // The upgrade stays open but untagged, and a later pass tries again.
        if (!tag) continue;
        data->Tag = Handle<UpgradeTag>(tag);
        tag->Setup(*data);
    }
}

void UpgradeController::PurchaseUpgrade(UpgradeData& data) {
    RoomSettings* room = CurrentRoom();
    // Saved before the event is raised, so a listener that checks prerequisites already finds this
    // purchase counted. The price is not deducted in this method, and tags for newly opened
    // upgrades come from CheckUpgradeStatus.
    SaveManager::AddUpgradeSave(room ? room->GetPlaceInList(data) : -1, true);
    data.Unlocked = true;
    if (OnUpgradePurchased.HasListeners()) OnUpgradePurchased(data);
}

void UpgradeController::ClearSaves() {
    // Always the main room's list: the age-up happens only in the main scene.
    PersistentData::Data().PurchasedUpgrades.clear();
    PersistentData::Save(false, false);
    // Deleted rather than set to 0, because only a missing key makes the next Setup weigh the
    // balance against the prices again.
    GetApp().GetPreferences().DeleteKey(kDynamicStarScaleKey);
    GetApp().GetPreferences().Save();
}

void UpgradeController::ConvertPremiumUpgrades() {
    Preferences& preferences = GetApp().GetPreferences();
    // Here too the presence of the key is what counts; the 0 stored below already means the
    // conversion has been done.
    if (preferences.HasKey(kPurchasesUpgradedKey)) return;
    preferences.SetInt(kPurchasesUpgradedKey, 0);
    preferences.Save();
    PlayerData& data = PersistentData::Data();
    // Styles already in PurchasedPremium are passed over, so the merge adds no duplicates, and the
    // source list is left as it was.
    for (const std::string& style : data.PremiumUpgades)
        if (std::find(data.PurchasedPremium.begin(), data.PurchasedPremium.end(), style) ==
            data.PurchasedPremium.end())
            data.PurchasedPremium.push_back(style);
    PersistentData::Save(false, false);
}

// Includes entries whose handle is empty, unlike the count behind the price increase.
int UpgradeController::GetCurrentUpgradeCount() const {
    return static_cast<int>(RoomUpgradeList.size());
}

bool UpgradeController::CanAffordCheck() const {
    for (const Handle<UpgradeData>& upgrade : RoomUpgradeList)
        if (upgrade && !upgrade->Unlocked && PreReqsBought(*upgrade) &&
            CurrencyManager::CanAfford(upgrade->Cost))
            return true;
    return false;
}

int UpgradeController::GetNextUpgradePrice() const {
    // Takes the first open upgrade in authored order, which need not be the cheapest. A free one
    // returns 0, so -1 is what tells that none is open.
    for (const Handle<UpgradeData>& upgrade : RoomUpgradeList)
        if (upgrade && !upgrade->Unlocked && PreReqsBought(*upgrade)) return upgrade->Cost.Currency;
    return -1;
}

int UpgradeController::GetLowestAvailable() const {
    int lowest = 0;
    for (const Handle<UpgradeData>& upgrade : RoomUpgradeList) {
        // Stricter than GetNextUpgradePrice: the upgrade must also have been opened and tagged by
        // CheckUpgradeStatus, so the answer depends on that pass having run.
        if (!upgrade || upgrade->Unlocked || !upgrade->PreReqsMet || !upgrade->Tag) continue;
        const int price = upgrade->Cost.Currency;
        if (lowest == 0) lowest = price;
        if (price < lowest) lowest = price;
    }
    return lowest;
}

int UpgradeController::UnlockedPremiumUpgrades() const {
    int count = 0;
    for (std::size_t i = 0; i < RoomUpgradeList.size(); ++i) {
        const UpgradeData* upgrade = RoomUpgradeList[i].Get();
        // Counts bought upgrades that offer styles, not the styles themselves: one with three
        // styles adds 1, whether or not a style of it has been unlocked.
        if (upgrade && !upgrade->PremiumObjects.empty() &&
            SaveManager::CheckUpgradeUnlocked(static_cast<int>(i)))
            ++count;
    }
    return count;
}

}  // namespace nest
