/*
 * Runs the daily cycle of the plans: loads and checks them, picks the variants of the player's
 * group, and moves each saved record between waiting, claimable and ended. ArmTracker starts a
 * timer for a waiting plan; its expiry reaches EnableClaim, which marks the claim and may open the
 * collect window. That window calls GiveRewards, which queues the gifts and lets
 * IncreaseClaimedDays book the day and arm the timers again. The saved records are the shared
 * state, so their flags have to be written before CheckTimer reads them.
 */
#include "store/trust_fund/trust_fund_controller.h"

#include <algorithm>

#include "economy/gifts/gift_controller.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/data/log.h"
#include "engine/data/preferences.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "foundation/design/design_file.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/scenes/scene_controller.h"
#include "foundation/timing/timer.h"
#include "home/upgrades/upgrade_controller.h"
#include "home/upgrades/upgrade_data.h"
#include "online/ab/max_ab_config.h"
#include "online/analytics/analytics.h"
#include "online/clock/network_time.h"
#include "online/notifications/mobile_notifications.h"
#include "store/offers/ui_view_special_offer.h"
#include "store/purchasing/iap_database.h"
#include "store/purchasing/purchase_manager.h"
#include "store/trust_fund/trust_fund_collect_window.h"
#include "store/trust_fund/ui_view_trust_fund.h"
#include "tutorials/controller/tutorial_controller.h"

namespace nest {

namespace {

// Looks up a plan and names the given field when the id is unknown or the plan has no daily
// pieces. The second check dereferences the plan, so it relies on Fail not returning; the windows
// in turn rely on a first daily piece being there.
std::shared_ptr<TrustFundRewardData> Plan(const std::string& id, const std::string& field) {
    auto plan = IAPDatabase::Instance().Get<TrustFundRewardData>(id);
    if (!plan) design_file::Fail(TrustFundController::kProductFile, field, "no trust fund plan " + id);
    if (plan->DailyItemRewards.empty())
        design_file::Fail(TrustFundController::kProductFile, field,
                          "the plan " + id + " has no daily pieces");
    return plan;
}

bool TutorialOnScreen() {
    const TutorialController* tutorials = TutorialController::Registered();
    return tutorials && tutorials->TutorialView && tutorials->TutorialView->Enabled();
}

}  // namespace

TrustFundController::Tables TrustFundController::ReadTables() {
    const std::string path = (App::Current().GetAssets().ContentDir() / kProductFile).string();
    Tables tables = design_file::Read<Tables>(design_file::ReadText(path), path);
    // The plans returned by these calls are dropped; only the checks matter, so a bad variant id
    // fails at load even for players outside its group.
    Plan(tables.Regular, "Regular");
    Plan(tables.Mega, "Mega");
    for (std::size_t i = 0; i < tables.RegularGroups.size(); ++i)
        Plan(tables.RegularGroups[i], "RegularGroups[" + std::to_string(i) + "]");
    for (std::size_t i = 0; i < tables.MegaGroups.size(); ++i)
        Plan(tables.MegaGroups[i], "MegaGroups[" + std::to_string(i) + "]");
    return tables;
}

void TrustFundController::Initialize() {
    const Tables tables = ReadTables();
    TrustFundData = Plan(tables.Regular, "Regular");
    MegaTrustFundData = Plan(tables.Mega, "Mega");
    for (const std::string& id : tables.RegularGroups) TrustFundDatas.push_back(Plan(id, "RegularGroups"));
    for (const std::string& id : tables.MegaGroups) MegaTrustFundDatas.push_back(Plan(id, "MegaGroups"));
}

void TrustFundController::Start() {
    Preferences& prefs = GetApp().GetPreferences();
    ABVariables& ab = MaxABConfig::Variables();
    const PlayerData& save = PersistentData::Data();
    // A player enrolled under one group keeps that group's plans.
    const bool enrolled = save.TrustFund.Activated || save.TrustFundMega.Activated;
    if (prefs.HasKey(kABPref) && enrolled && prefs.GetInt(kABPref) != ab.TrustFundGroup) {
        ab.TrustFundGroup = prefs.GetInt(kABPref);
        LogInfo("Setting old trust fund data");
    }
    // Both lists must reach the group, so that the two plans switch together: group 2 needs two
    // entries in each and takes index 1. Any other group value keeps the defaults.
    const int group = ab.TrustFundGroup;
    if ((group == 1 || group == 2) && TrustFundDatas.size() >= static_cast<std::size_t>(group) &&
        MegaTrustFundDatas.size() >= static_cast<std::size_t>(group)) {
        TrustFundData = TrustFundDatas[static_cast<std::size_t>(group - 1)];
        MegaTrustFundData = MegaTrustFundDatas[static_cast<std::size_t>(group - 1)];
    }

    // Comes after the plans are settled, because an expiry raised during this call opens the
    // collect window with the plan GetData returns.
    CheckTimer();
    if (SceneController* scenes = SceneController::Registered())
        scenes->OnGameFocus.Add(*this, [this](bool focused) { OnFocus(focused); });
    StartRoutine(WaitToOpenCollection(Handle<TrustFundController>(this)));

    const int list = save.CurrentTaskListId;
    if (list == kIntroList) {
        const auto& bought = save.PurchasedUpgrades;
        if (std::find(bought.begin(), bought.end(), kIntroUpgradeIndex) != bought.end())
            ShowFirstTimePopup();
        else if (UpgradeController* upgrades = UpgradeController::Registered())
            upgrades->OnUpgradePurchased.Add(*this,
                                             [this](UpgradeData& data) { UpgradeActivationCheck(data); });
    } else if (list > kIntroList) {
        ShowFirstTimePopup();
    }
}

void TrustFundController::LateUpdate() {
    retired_.clear();
}

// Any value but Mega yields the regular record, while GetData returns null for unknown values. The
// reference points into the live save, so changes made through it are seen at once by other
// readers.
TrustFundSaveData& TrustFundController::SaveOf(TrustFundType type) {
    PlayerData& save = PersistentData::Data();
    return type == TrustFundType::Mega ? save.TrustFundMega : save.TrustFund;
}

std::shared_ptr<TrustFundRewardData> TrustFundController::GetData(TrustFundType type) const {
    if (type == TrustFundType::Regular) return TrustFundData;
    if (type == TrustFundType::Mega) return MegaTrustFundData;
    return nullptr;
}

TimeTracker* TrustFundController::GetTimeTracker(TrustFundType type) const {
    if (type == TrustFundType::Regular) return TrustFundTimeTracker.get();
    if (type == TrustFundType::Mega) return TrustFundMegaTimeTracker.get();
    return nullptr;
}

std::unique_ptr<TimeTracker>& TrustFundController::TrackerOf(TrustFundType type) {
    return type == TrustFundType::Mega ? TrustFundMegaTimeTracker : TrustFundTimeTracker;
}

void TrustFundController::RetireTracker(std::unique_ptr<TimeTracker>& tracker) {
    if (!tracker) return;
    tracker->KillTimer();
    retired_.push_back(std::move(tracker));
}

// The order shows when both plans expire at once: if the regular one opens the screen, the mega
// plan is just marked claimable, and Collect leads on to it.
void TrustFundController::CheckTimer() {
    ArmTracker(TrustFundType::Regular);
    ArmTracker(TrustFundType::Mega);
}

void TrustFundController::ArmTracker(TrustFundType type) {
    // A claim of one plan re-arms the other's tracker too; the one it replaces must not raise as
    // well, nor may the tracker of a plan that has just ended.
    std::unique_ptr<TimeTracker>& tracker = TrackerOf(type);
    RetireTracker(tracker);
    const TrustFundSaveData& plan = SaveOf(type);
    if (!plan.Activated || plan.CanClaim) return;
    // Stored in the member before the time check below, because an expiry raised at once gets to
    // EnableClaim, which retires whatever the member holds.
    tracker = std::make_unique<TimeTracker>();
    tracker->OnTimeExpired.AddWatched(tracker->GetWatch(), [this, type](int periods) {
        if (type == TrustFundType::Mega)
            EnableTrustFundMegaClaim(periods);
        else
            EnableTrustFundClaim(periods);
    });
    // Read again from the save: an expiry raised at once changes the record from inside this call.
    tracker->CheckTimePassed(SaveOf(type).ClaimTimestamp,
                             static_cast<float>(NetworkTime::GetSecondsToDailyReset()));
}

void TrustFundController::EnableTrustFundClaim(int) {
    EnableClaim(TrustFundType::Regular);
}

void TrustFundController::EnableTrustFundMegaClaim(int) {
    EnableClaim(TrustFundType::Mega);
}

// With the screen already open, no window is pushed over it; the saved flag keeps the claim for
// Collect, or for WaitToOpenCollection at a later start.
void TrustFundController::EnableClaim(TrustFundType type) {
    SaveOf(type).CanClaim = true;
    PersistentData::Save(false, false);
    if (!UIViewTrustFund::IsOpen()) OpenCollectWindow(GetData(type));
    RetireTracker(TrackerOf(type));
}

void TrustFundController::OnFocus(bool focused) {
    if (!focused) return;
    for (TrustFundType type : {TrustFundType::Regular, TrustFundType::Mega}) {
        // Fetched afresh for each plan and not touched after the check, which may raise the expiry
        // and empty the member.
        TimeTracker* tracker = TrackerOf(type).get();
        if (tracker && tracker->IsCounting())
            tracker->CheckTimePassed(SaveOf(type).ClaimTimestamp,
                                     static_cast<float>(NetworkTime::GetSecondsToDailyReset()));
    }
}

void TrustFundController::OpenCollectWindow(std::shared_ptr<TrustFundRewardData> plan) {
    UIViewTrustFund* view = UIViewTrustFund::Instance();
    if (!plan || !view || !view->CollectWindow) return;
    view->CollectWindow->Setup(std::move(plan));
}

void TrustFundController::ProcessPurchase(std::shared_ptr<TrustFundRewardData> plan) {
    if (!plan) return;
    // The success handler is given no plan, so this is how OnPurchaseSuccess knows which one was
    // bought. It is set before BuyProduct in case the event comes during that call.
    _currentTrustFundData = plan;
    PurchaseManager& purchases = PurchaseManager::Instance();
    purchases.OnPurchaseSuccess.Add(*this, [this] { OnPurchaseSuccess(); });
    purchases.BuyProduct(std::move(plan));
}

void TrustFundController::OnPurchaseSuccess() {
    if (!_currentTrustFundData) return;
    UIViewTrustFund::Close();
    OpenCollectWindow(_currentTrustFundData);
}

void TrustFundController::GiveRewards(const TrustFundRewardData& plan) {
    // Taken before IncreaseClaimedDays changes the count; read afterwards, the first claim would
    // show 1 and lose its one-time gems.
    const int before = SaveOf(plan.Type).DaysClaimed;
    const int gems = plan.DailyGemReward + (before <= 0 ? plan.InstantGemReward : 0);

    GiftController& gifts = GiftController::Instance();
    gifts.DelayAutoCollect();
    gifts.EnqueueGifts(kRewardSource, {GiftData(MergeType::Gems, 0, gems, "untagged")});
    gifts.EnqueueGifts(kRewardSource, {GiftData(MergeType::Energy, 0, plan.DailyEnergyReward, "untagged")});
    for (const IAPReward& piece : plan.DailyItemRewards)
        gifts.EnqueueGifts(kRewardSource,
                           {GiftData(piece.RewardType, piece.RewardLevel, piece.Count, "untagged")});

    IncreaseClaimedDays(plan.Type);

    // Read again after booking. With MaxDays 30, a claim made at 4 days gives 5 claimed and 25
    // left; the thirtieth reads back 0, which becomes 30 claimed and 0 left.
    int claimed = SaveOf(plan.Type).DaysClaimed;
    if (claimed <= 0) claimed = plan.MaxDays;  // the plan has just ended
    const int boosters = plan.DailyItemRewards.empty() ? 0 : plan.DailyItemRewards.front().Count;
    Analytics::DDNA_LogEvent_itemCollected(kAnalyticsRewardName, claimed, plan.TrustFundName,
                                           plan.MaxDays - claimed, gems, plan.DailyEnergyReward, boosters);

    // Device time: the reminder is for the player's own day, not the game's reset.
    const DateTime fire = GetApp().GetClock().LocalNow().AddSeconds(kNotificationHours * 3600.0);
    MobileNotifications::Instance().SetupDeviceNotification(kNotificationTitle, kNotificationBody, fire,
                                                            kNotificationId);
}

void TrustFundController::IncreaseClaimedDays(TrustFundType type) {
    TrustFundSaveData& plan = SaveOf(type);
    // Stores the next reset, not the moment of the claim: claimed at 18:00 with the reset 6 hours
    // off, midnight is written.
    plan.ClaimTimestamp = NetworkTime::Now().AddSeconds(NetworkTime::GetSecondsToDailyReset()).ToString();
    ++plan.DaysClaimed;
    // Has to be cleared before CheckTimer, as ArmTracker passes over a plan that is still
    // claimable.
    plan.CanClaim = false;
    const std::shared_ptr<TrustFundRewardData> data = GetData(type);
    // On the last day the record goes back to its start: with MaxDays 30, 29 becomes 30 and then
    // 0. Clearing Activated keeps CheckTimer from arming a tracker for the ended plan, and the
    // zero count makes the one-time gems due again on a new enrolment.
    if (data && plan.DaysClaimed >= data->MaxDays) {
        plan.Activated = false;
        plan.DaysClaimed = 0;
        plan.ClaimTimestamp.clear();
    }
    CheckTimer();
    PersistentData::Save(false, false);
}

void TrustFundController::ShowFirstTimePopup() {
    Preferences& prefs = GetApp().GetPreferences();
    if (prefs.HasKey(kPopupPref)) return;
    // Written before the wait, so a second call while the routine is pending returns at the test
    // above.
    prefs.SetInt(kPopupPref, 1);
    StartRoutine(WaitToOpenFirstTimePopup(Handle<TrustFundController>(this)));
}

void TrustFundController::UpgradeActivationCheck(const UpgradeData& data) {
    // Start looks for this upgrade by its index in the save; the event hands over the upgrade
    // itself, so here the name is matched.
    if (PersistentData::Data().CurrentTaskListId <= 1 || data.Name != kIntroUpgrade) return;
    if (UpgradeController* upgrades = UpgradeController::Registered())
        upgrades->OnUpgradePurchased.RemoveOwner(*this);
    ShowFirstTimePopup();
}

// Waits out each obstacle in turn: the opening pause, a tutorial, a special offer, then a short
// settle. Both pop-up routines share it.
Routine<> TrustFundController::WaitToOpen() {
    co_await Seconds(kOpenDelay);
    auto tutorial = While([] { return TutorialOnScreen(); });
    co_await tutorial;
    // TODO(events): then wait while the event start pop-up (`UIViewEventPopup`) is open.
    auto offer = While([] { return UIViewSpecialOffer::IsOpen(); });
    co_await offer;
    co_await Seconds(kOpenSettle);
}

Routine<> TrustFundController::WaitToOpenCollection(Handle<TrustFundController> self) {
    auto wait = WaitToOpen();
    co_await wait;
    // The controller may be gone after the wait, so the handle is tested before a member is read.
    // The save is also read only now, to see claims as they stand after the wait.
    if (!self) co_return;
    const PlayerData& save = PersistentData::Data();
    // One window: the mega plan opened last is the one shown; the regular follows its claim.
    if (save.TrustFund.Activated && save.TrustFund.CanClaim) OpenCollectWindow(self->TrustFundData);
    if (save.TrustFundMega.Activated && save.TrustFundMega.CanClaim)
        OpenCollectWindow(self->MegaTrustFundData);
}

Routine<> TrustFundController::WaitToOpenFirstTimePopup(Handle<TrustFundController> self) {
    auto wait = WaitToOpen();
    co_await wait;
    if (!self) co_return;
    if (UIViewTrustFund* view = UIViewTrustFund::Instance()) view->ShowPurchaseWindow();
    if (self->ShopUI) self->ShopUI->SetActive(true);
}

}  // namespace nest
