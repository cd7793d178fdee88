#pragma once

#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "foundation/framework/singleton.h"

namespace nest {

class UpgradeData;

/// Sells the renovation upgrades of the loaded room (the age room, or on the event board the
/// board's room): which are bought and which are open to buy, the star increase for a player who
/// arrives richer than the room costs, the purchases and their announcement, and the age-up reset.
class UpgradeController : public Singleton<UpgradeController> {
public:
    using UpgradeDelegate = Event<UpgradeData&>;

    /// The star increase of the current age room, kept until the age-up.
    static constexpr std::string_view kDynamicStarScaleKey = "dynamicStarScale";
    /// Marks that the one-time migration of decor styles to owned styles ran.
    static constexpr std::string_view kPurchasesUpgradedKey = "purchasesUpgraded";

    /// Raised inside `PurchaseUpgrade`, after the purchase is saved and before the price is taken,
    /// so listeners read the balance from before the purchase.
    UpgradeDelegate OnUpgradePurchased;
    /// The upgrades of the home set's current room, in their authored order.
    std::vector<Handle<UpgradeData>> RoomUpgradeList;

    /// Binds the home set's current room: its list, the price increase and the status pass.
    void Setup();
    /// Decides the star increase at the room's first load (kept for later loads) and applies it.
    void DynamicallyScaleStars();
    /// Adds the increase to every price of the room, floored to tens.
    void SetDynamicScaling();
    /// Applies the bought state of every upgrade and gives a tag to each one open to buy.
    void CheckUpgradeStatus();
    /// Records the purchase of `data` and raises `OnUpgradePurchased`; takes no currency.
    void PurchaseUpgrade(UpgradeData& data);
    /// At an age-up: forgets the room's purchases and its star increase.
    void ClearSaves();
    /// Once per install: every decor style shown counts as owned.
    void ConvertPremiumUpgrades();
    /// The number of upgrades of the loaded room; it is finished when this many are bought.
    int GetCurrentUpgradeCount() const;
    /// Whether some upgrade open to buy is affordable.
    bool CanAffordCheck() const;
    /// The price of the first upgrade open to buy in list order; -1 when there is none.
    int GetNextUpgradePrice() const;
    /// The lowest price among the tagged upgrades open to buy; 0 when there is none.
    int GetLowestAvailable() const;
    /// The number of bought upgrades that have decor styles.
    int UnlockedPremiumUpgrades() const;
    /// The star increase applied to every price of the loaded room.
    int DynamicStarIncrease() const { return _dynamicStarIncrease; }

protected:
    void Awake() override;
    void Start() override;

private:
    /// Every prerequisite of `data` is bought (read from the saves).
    static bool PreReqsBought(const UpgradeData& data);

    int _dynamicStarIncrease = 0;
};

}  // namespace nest
