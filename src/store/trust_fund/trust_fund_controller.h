#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "foundation/framework/singleton.h"
#include "foundation/timing/time_tracker.h"
#include "store/trust_fund/trust_fund_reward_data.h"
#include "store/trust_fund/trust_fund_save_data.h"

namespace nest {

class Object;
class UpgradeData;

/// The rules of the trust fund: which plans are on sale, their purchase, one claim per daily reset
/// for each enrolled plan, and the one-time introduction.
class TrustFundController : public Singleton<TrustFundController> {
public:
    static constexpr const char* kProductFile = "store/trust_funds.json";
    /// Present once the introduction ran; it also unlocks the shop entry.
    static constexpr const char* kPopupPref = "trustfund_pop";
    /// The A/B group under which an enrolled player bought.
    static constexpr const char* kABPref = "trustfund_ab";
    /// The introduction follows this renovation of task list 2, or comes at start from list 3 on.
    static constexpr const char* kIntroUpgrade = "LVL_2_5_NAME";
    static constexpr int kIntroList = 2;
    /// The place of `kIntroUpgrade` in its room's upgrade list.
    static constexpr int kIntroUpgradeIndex = 4;
    static constexpr const char* kRewardSource = "trust fund";
    static constexpr const char* kAnalyticsRewardName = "Trust Fund";
    static constexpr const char* kNotificationId = "trust_fund_ready";
    static constexpr const char* kNotificationTitle = "Rewards from your Trust Fund are here!";
    static constexpr const char* kNotificationBody = "Your grandparents sent you a gift... time to open it!";
    static constexpr double kNotificationHours = 30;
    /// The pause before a pop-up of the trust fund looks whether the way is clear, and after it is.
    static constexpr double kOpenDelay = 0.55;
    static constexpr double kOpenSettle = 0.05;

    /// The plans on sale: the design defaults, replaced by the A/B group's variants.
    std::shared_ptr<TrustFundRewardData> TrustFundData;
    std::shared_ptr<TrustFundRewardData> MegaTrustFundData;
    /// Index 0 for group 1, index 1 for group 2.
    std::vector<std::shared_ptr<TrustFundRewardData>> TrustFundDatas;
    std::vector<std::shared_ptr<TrustFundRewardData>> MegaTrustFundDatas;
    /// Each waits for its plan's next claim; null while none is awaited.
    std::unique_ptr<TimeTracker> TrustFundTimeTracker;
    std::unique_ptr<TimeTracker> TrustFundMegaTimeTracker;
    /// The shop's trust fund entry, shown by the introduction.
    Handle<Object> ShopUI;

    /// Buys `plan` through the purchase layer; nothing without a plan.
    void ProcessPurchase(std::shared_ptr<TrustFundRewardData> plan);
    /// After the grant: the collect window of the plan just bought.
    void OnPurchaseSuccess();
    /// Pays one daily claim of `plan` through the gift pop-up and books it.
    void GiveRewards(const TrustFundRewardData& plan);
    void IncreaseClaimedDays(TrustFundType type);
    void EnableTrustFundClaim(int periods);
    void EnableTrustFundMegaClaim(int periods);
    /// Arms a tracker for each enrolled plan that waits for its next claim.
    void CheckTimer();
    void ShowFirstTimePopup();
    void UpgradeActivationCheck(const UpgradeData& data);
    /// The plan on sale of `type`; null for other values.
    std::shared_ptr<TrustFundRewardData> GetData(TrustFundType type) const;
    /// The claim tracker of `type`; null while none waits.
    TimeTracker* GetTimeTracker(TrustFundType type) const;

    /// The saved state of the plan of `type` in the main save.
    static TrustFundSaveData& SaveOf(TrustFundType type);
    /// The two design defaults and the variant arrays, from the product file's tables.
    struct Tables {
        std::string Regular;
        std::string Mega;
        std::vector<std::string> RegularGroups;
        std::vector<std::string> MegaGroups;

        NEST_RECORD(Regular, Mega, RegularGroups, MegaGroups)
    };
    /// Reads and checks the tables against the catalogue; throws `RecordError` naming the field.
    static Tables ReadTables();

protected:
    void Initialize() override;
    void Start() override;
    void LateUpdate() override;

private:
    std::unique_ptr<TimeTracker>& TrackerOf(TrustFundType type);
    void ArmTracker(TrustFundType type);
    void EnableClaim(TrustFundType type);
    /// Stops the tracker and keeps it until the next frame: it may be the one raising now.
    void RetireTracker(std::unique_ptr<TimeTracker>& tracker);
    void OnFocus(bool focused);
    static void OpenCollectWindow(std::shared_ptr<TrustFundRewardData> plan);
    static Routine<> WaitToOpen();
    static Routine<> WaitToOpenCollection(Handle<TrustFundController> self);
    static Routine<> WaitToOpenFirstTimePopup(Handle<TrustFundController> self);

    /// The plan being bought.
    std::shared_ptr<TrustFundRewardData> _currentTrustFundData;
    std::vector<std::unique_ptr<TimeTracker>> retired_;
};

}  // namespace nest
