/*
 * Runs the piggy bank: merges on the board put gems in, a timed cycle empties it, and three kinds
 * of purchase pay it out. Initialize loads the products, Start waits for the level, and SetUp
 * loads the save and connects the timer, button, screen and board. CheckTimer is the hub of the
 * cycle: it either sets the tracker or goes on to EndCycle, whose ResetTimer leads back to it.
 * saveData holds the state that outlives a session, and ownPurchase_ holds back the cycle's end
 * while a purchase is open.
 */
#include "store/piggy_bank/piggy_bank_controller.h"

#include <fmt/format.h>

#include <cmath>

#include "board/board_screen/ui_view_board.h"
#include "board/grid/board.h"
#include "board/pieces/board_piece.h"
#include "economy/levels/level_controller.h"
#include "economy/rewards/reward_controller.h"
#include "economy/top_bar/move_to_ui.h"
#include "economy/wallets/currency_manager.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/presentation/object_pooler.h"
#include "online/clock/network_time.h"
#include "store/piggy_bank/anchored_tween.h"
#include "store/piggy_bank/piggy_bank_button.h"
#include "store/piggy_bank/piggy_bank_products.h"
#include "store/piggy_bank/ui_view_piggy_bank.h"
#include "store/purchasing/iap_database.h"
#include "store/purchasing/purchase_manager.h"

namespace nest {

namespace {

// Tier() returns a reference, so the case without a save or a tier needs an object that lives on.
const PiggyBankTier kNoTier{};

// A number outside the range counts as its nearest end, which keeps the result fit to index the
// product arrays; a number n inside it gives n - 1.
std::size_t TierIndex(int tierNum) {
    return static_cast<std::size_t>(std::clamp(tierNum, PiggyBankTier::kFirstTier, PiggyBankTier::kLastTier) -
                                    1);
}

double SpendingValue() {
    return PersistentData::Data().PurchaserData.PurchaserBandValue();
}

}  // namespace

PiggyBankController::PiggyBankController() : timeTracker(std::make_unique<TimeTracker>()) {}
PiggyBankController::~PiggyBankController() = default;

void PiggyBankController::Initialize() {
    ReadProducts();
}

// Entry i of the three arrays stands for the same tier. The enabling level is read here too, so
// this has to run before Start asks IsEnabled.
void PiggyBankController::ReadProducts() {
    const PiggyBankProducts& tables = PiggyBankProducts::Get();
    IAPDatabase& catalogue = IAPDatabase::Instance();
    for (std::size_t i = 0; i < _purchaseData.size(); ++i) {
        _purchaseData[i] = catalogue.GetIAPDataWithId(tables.PurchaseIds[i]);
        _bonusPurchaseData[i] = catalogue.GetIAPDataWithId(tables.BonusIds[i]);
        _lastChancePurchaseData[i] = catalogue.GetIAPDataWithId(tables.LastChanceIds[i]);
    }
    ENABLE_LEVEL_NUM = tables.ENABLE_LEVEL_NUM;
}

void PiggyBankController::Start() {
    if (IsEnabled()) {
        SetUp();
        return;
    }
    // The listener stays after the bank has opened; setUp_ turns later level-ups into nothing.
    LevelController::Instance().OnLevelUp.Add(*this, [this] {
        if (setUp_ || !IsEnabled()) return;
        SetUp();
    });
}

bool PiggyBankController::IsEnabled() const {
    return LevelController::GetLevel() >= ENABLE_LEVEL_NUM;
}

const PiggyBankTier& PiggyBankController::Tier() const {
    return saveData && saveData->tier ? *saveData->tier : kNoTier;
}

void PiggyBankController::SetUp() {
    if (setUp_) return;
    setUp_ = true;
    if (!_UIController)
        _UIController = Handle<UIController>(App::Current().GetScenes().FindObjectOfType<UIController>());
    // Must come first: the end time, the button, the timer check and the count below all read
    // saveData.
    LoadSave();
    timeTracker->OnTimeExpired.Add(*this, [this](int) { CheckTimer(); });
    _endTime = DateTime::Parse(saveData->endTimeString).value_or(NetworkTime::Now());
    if (_piggyBankButton) _piggyBankButton->SetUp(*this);
    // The screen is ready before a cycle that ended while the game was away can end with its offer.
    if (_piggyBankUI) _piggyBankUI->SetUp();
    CheckTimer();
    ShowCount(saveData->savedGems);
    // Taken before the merge listener is added, since a merge can slide the icon away from its
    // place of rest.
    if (_piggyBankIcon) iconRest_ = _piggyBankIcon->anchoredPosition;
    if (Board* board = Board::Registered())
        board->OnMergePiece.Add(*this, [this](BoardPiece& piece) { SaveGemsToPiggyBank(piece); });
    // A refused or failed purchase leaves the bank's hands free again.
    PurchaseManager::Instance().OnPurchaseItemFailed.Add(
        *this, [this](PurchaseFailureReason) { ownPurchase_ = false; });
}

void PiggyBankController::LoadSave() {
    saveData = PiggyBankSaveData::Load();
    // Spending picks the tier only when the save has none, so a tier raised by a purchase is kept.
    if (!saveData->tier) saveData->tier = PiggyBankTier(PiggyBankTier::NumberForSpending(SpendingValue()));
    if (saveData->endTimeString.empty())
        saveData->endTimeString = NetworkTime::Now().AddSeconds(kCycleSeconds).ToString();
    // Writes the values filled in above at once, so that they are not chosen anew at the next
    // load.
    SaveData();
}

void PiggyBankController::SaveData() {
    if (saveData) saveData->SaveLocal();
}

void PiggyBankController::CheckTimer() {
    if (!saveData) return;
    // A time that cannot be read falls back to the present, which counts below as a cycle that has
    // ended.
    _endTime = DateTime::Parse(saveData->endTimeString).value_or(NetworkTime::Now());
    if (_endTime <= NetworkTime::Now()) {
        // A cycle ends only with no purchase of the bank in hand, so that the purchase pays what it bought.
        if (PurchaseInHand()) {
            // CheckTimer may be called again during the wait; one waiting routine is enough.
            if (!waitRoutine_.Running())
                waitRoutine_ = StartRoutine(WaitForPurchase(Handle<PiggyBankController>(this)));
            return;
        }
        LogInfo("PIGGY_BANK_LOG: endTime earlier than now - Resetting endTime");
        EndCycle();
        return;
    }
    // Whole seconds, rounded down: 90.7 left gives the tracker 90. Its expiry calls CheckTimer
    // again, which compares the real times before it ends anything.
    const double seconds = std::floor(SecondsBetweenExact(NetworkTime::Now(), _endTime));
    timeTracker->CheckTimePassed(saveData->endTimeString, static_cast<float>(seconds));
}

// Holds a handle and not `this`, because the controller may be gone before the wait is over; the
// condition then turns false and nothing more is done.
Routine<> PiggyBankController::WaitForPurchase(Handle<PiggyBankController> self) {
    auto busy = While([self] { return self && self->PurchaseInHand(); });
    co_await busy;
    if (self) self->CheckTimer();
}

bool PiggyBankController::PurchaseInHand() const {
    // Also a bank product that the store delivered again after a restart, which nobody here asked for.
    if (ownPurchase_) return true;
    const PurchaseManager* purchases = PurchaseManager::Registered();
    if (!purchases) return false;
    // A product of any tier counts, not just the current one, as the tier may have changed since
    // it was ordered.
    const PiggyBankProducts& products = PiggyBankProducts::Get();
    for (const auto* ids : {&products.PurchaseIds, &products.BonusIds, &products.LastChanceIds})
        for (const std::string& id : *ids)
            if (purchases->HoldsPurchaseOf(id)) return true;
    return false;
}

void PiggyBankController::EndCycle() {
    // Decided before EmptyBank, which clears both `opened` and `savedGems`. With a minGems of 100,
    // say, an unopened bank of 100 gets the offer and one of 99 does not.
    const bool lastChance = !saveData->opened && saveData->savedGems >= static_cast<float>(Tier().minGems);
    // What a last-chance purchase pays is written with the emptied bank, in the same write.
    saveData->prevSavedGems = static_cast<int>(saveData->savedGems);
    saveData->prevSavedChests = static_cast<int>(saveData->savedChests);
    EmptyBank();
    if (_piggyBankUI) _piggyBankUI->ResetCycle();
    ShowCount(saveData->savedGems);
    ResetTimer();
    if (lastChance && _piggyBankUI) _piggyBankUI->ShowLastChanceOffer();
}

// Leaves the tier, the end time, and the prevSaved and bonus amounts alone, because the
// last-chance and bonus purchases still pay from them.
void PiggyBankController::EmptyBank() {
    PiggyBankSaveData& save = *saveData;
    save.savedGems = 0;
    save.savedChests = 0;
    save.canOpen = false;
    save.opened = false;
    save.hideMinGemsSign = false;
    save.hideChestIcon1 = save.hideChestIcon2 = save.hideChestIcon3 = false;
    SaveData();
}

void PiggyBankController::ResetTimer() {
    // The end has to move on before CheckTimer runs, which would otherwise see a past time and end
    // the cycle again.
    saveData->endTimeString = NetworkTime::Now().AddSeconds(kCycleSeconds).ToString();
    SaveData();
    CheckTimer();
}

// Unlike EndCycle, this keeps no previous amounts and makes no last-chance offer.
void PiggyBankController::Reset() {
    EmptyBank();
    if (_piggyBankUI) _piggyBankUI->ResetCycle();
    ShowCount(0);
    ResetTimer();
}

void PiggyBankController::SaveGemsToPiggyBank(BoardPiece& piece) {
    if (!saveData || saveData->opened) return;
    // The limit is tested before the adding: a bank at maxGems or above takes nothing from the
    // merge.
    if (saveData->savedGems >= static_cast<float>(Tier().maxGems)) return;
    saveData->savedGems += kGemsPerMerge;
    SaveData();
    const float gems = saveData->savedGems;
    // Only multiples of kAnimateEveryGems get the flight: if that were 10, then 20 would animate
    // and 21 would just change the number. While a flight runs the number is left to it, as it
    // shows the saved amount at its end.
    if (std::fmod(gems, static_cast<float>(kAnimateEveryGems)) != 0) {
        if (!iconRoutine_.Running()) ShowCount(gems);
        return;
    }
    // The piece stands in the world but the gems fly on the canvas, so its place is converted when
    // there is a board screen.
    glm::vec3 from = piece.GetTransform().Position();
    if (UIViewBoard* board = UIViewBoard::Instance()) from = board->WorldToCanvas(from);
    // A new flight replaces the running one, since both would move the same icon and write the
    // same number.
    iconRoutine_.Stop();
    iconRoutine_ = StartRoutine(PlayIconAnimation(Handle<PiggyBankController>(this), from, gems));
}

void PiggyBankController::ShowCount(float gems) {
    if (_piggyBankCount) _piggyBankCount->text = fmt::format("{}", gems);
}

// Slides the icon out, sends the gems, updates the number and slides the icon back. The controller
// may be destroyed during any of the waits, so `self` is tested after each one.
Routine<> PiggyBankController::PlayIconAnimation(Handle<PiggyBankController> self, glm::vec3 from,
                                                 float gems) {
    if (!self->_piggyBankIcon) co_return;
    RectTransform& icon = *self->_piggyBankIcon;
    const glm::vec2 rest = self->iconRest_;
    // A stopped run may have left the icon slid out, so the slide starts from the place of rest
    // and not from where the icon stands.
    icon.anchoredPosition = rest;
    // Shows one less until the gems have arrived: 20 reads as 19 during the flight.
    self->ShowCount(gems - 1);
    TweenAnchoredPosition(icon, rest - glm::vec2(kIconSlide, 0), kIconSlideSeconds);
    co_await Seconds(kFlightDelay);
    if (!self) co_return;
    ObjectPooler* pool = self->_UIController ? self->_UIController->UIPool.Get() : nullptr;
    // Without a pool or a target the flight is skipped, but the number and the slide back still
    // follow.
    if (pool && self->_gemIcon)
        for (int i = 0; i < kFlyingGems; ++i) {
            Handle<Object> copy = pool->SpawnFromPool(MoveToUI::kPoolTag, from);
            if (MoveToUI* gem = copy ? copy->GetComponent<MoveToUI>() : nullptr)
                gem->Explode(*self->_gemIcon, from, kFlightSeconds, {});
        }
    co_await Seconds(kCountDelay);
    if (!self) co_return;
    // Merges made during the flight count too, so the amount is read from the save again instead
    // of being taken from `gems`.
    self->ShowCount(self->saveData ? self->saveData->savedGems : gems);
    co_await Seconds(kSlideBackDelay);
    if (!self || !self->_piggyBankIcon) co_return;
    TweenAnchoredPosition(*self->_piggyBankIcon, rest, kIconSlideSeconds);
}

std::shared_ptr<IAPData> PiggyBankController::CurrentPurchaseData() const {
    if (!saveData) return nullptr;
    return _purchaseData[TierIndex(Tier().tierNum)];
}

void PiggyBankController::Buy(const std::shared_ptr<IAPData>& record) {
    if (!record) return;
    // Set before BuyProduct, so that an answer given inside that call can still clear it. A null
    // record has returned above, or the flag would hold the cycle open with no purchase behind it.
    ownPurchase_ = true;
    PurchaseManager& purchases = PurchaseManager::Instance();
    purchases.OnPurchaseSuccess.Add(*this, [this] { ownPurchase_ = false; });
    purchases.BuyProduct(record);
}

void PiggyBankController::StartPiggyBankPurchase() {
    Buy(CurrentPurchaseData());
}

// Uses prevTier because OnPurchaseFinished has already raised the saved tier: after a purchase at
// tier 2, the bonus is still tier 2's product.
void PiggyBankController::StartBonusOfferPurchase() {
    Buy(_bonusPurchaseData[TierIndex(prevTier)]);
}

// The saved tier is still that of the bank just lost: EndCycle does not change it, and it rises
// only when this purchase finishes.
void PiggyBankController::StartLastChanceOfferPurchase() {
    if (saveData) Buy(_lastChancePurchaseData[TierIndex(Tier().tierNum)]);
}

// Changes the save in memory only; the callers write it.
void PiggyBankController::RaiseTier() {
    saveData->tier = Tier().Next();
}

void PiggyBankController::OnPurchaseFinished() {
    LogInfo("PIGGY_BANK_LOG: Successfully purchased Piggy Bank");
    // The hook may run before SetUp has loaded the save, so it is loaded on demand.
    if (!saveData) saveData = PiggyBankSaveData::Load();
    PiggyBankSaveData& save = *saveData;
    if (save.opened) {
        // This cycle's bank has paid already: the bank is one purchase a cycle.
        LogWarning("PIGGY_BANK_LOG: the bank was bought already this cycle; nothing more is paid");
        return;
    }
    save.prevSavedGems = static_cast<int>(save.savedGems);
    save.prevSavedChests = static_cast<int>(save.savedChests);
    // The cast drops fractions: 37.5 gems would become 37.
    save.bonusGems = static_cast<int>(save.savedGems * kBonusFactor);
    prevTier = Tier().tierNum;
    RaiseTier();
    save.opened = true;
    // The bank's state is written before its gems reach the wallet (the purchase's grant writes the
    // main save after this hook): a game killed between the two writes finds the bank opened and can
    // never pay it a second time.
    SaveData();
    PayOut(save.prevSavedGems, save.prevSavedChests);
    if (_piggyBankUI) {
        _piggyBankUI->OnPiggyBankPurchased();
        _piggyBankUI->ShowBonusOffer();
    }
    ownPurchase_ = false;
}

void PiggyBankController::PayOut(int gems, int chests) {
    CurrencyManager::GiveGems(gems, kSource, "");
    // Chests are given one at a time, and a count of 0 gives none.
    for (int i = 0; i < chests; ++i) RewardController::Instance().GiveReward(kChestType, 0, "", kSource);
}

void PiggyBankController::OnBonusOfferPurchaseFinished() {
    if (!saveData) saveData = PiggyBankSaveData::Load();
    // The amount was fixed by OnPurchaseFinished and is not worked out from the bank again. With
    // 100 saved and a bonus of 50, savedGems ends at 150.
    const int gems = saveData->bonusGems;
    CurrencyManager::GiveGems(gems, kSource, "");
    // The screen then shows what the player got in all.
    saveData->savedGems += static_cast<float>(gems);
    SaveData();
    if (_piggyBankUI) _piggyBankUI->UpdateTexts();
    ownPurchase_ = false;
}

// Pays the prevSaved amounts, since EndCycle has emptied the bank and the new cycle may already
// hold gems of its own. `opened` is left alone, so the new bank goes on filling and can still be
// bought.
void PiggyBankController::OnLastChanceOfferPurchaseFinished() {
    if (!saveData) saveData = PiggyBankSaveData::Load();
    RaiseTier();
    SaveData();
    PayOut(saveData->prevSavedGems, saveData->prevSavedChests);
    if (_piggyBankUI) _piggyBankUI->UpdateTexts();
    ownPurchase_ = false;
}

void PiggyBankController::DebugAddSavedGems(int n) {
    if (!saveData) return;
    // Stops at the tier's limit: 490 plus 50 under a limit of 500 gives 500.
    saveData->savedGems =
        std::min(saveData->savedGems + static_cast<float>(n), static_cast<float>(Tier().maxGems));
    LogInfo("PIGGY_BANK: Adding {} gems to piggy bank", n);
    SaveData();
    ShowCount(saveData->savedGems);
    if (_piggyBankUI) _piggyBankUI->Refresh();
}

void PiggyBankController::DebugSetData(int min, int max, int tier) {
    if (!saveData || !saveData->tier) return;
    (void)tier;
    // Changes the limits of the saved tier and leaves its number alone. They last until RaiseTier
    // puts the next tier in its place.
    saveData->tier->minGems = min;
    saveData->tier->maxGems = max;
    SaveData();
}

void PiggyBankController::DebugSetPurchaserValue(double value) {
    if (!saveData) return;
    // With no tier in the save, Tier() gives kNoTier for now, and the next LoadSave picks one from
    // the new value.
    saveData->tier.reset();
    PersistentData::Data().PurchaserData.PurchaserBandValue(value);
    PersistentData::Save(false, false);
    SaveData();
}

}  // namespace nest
