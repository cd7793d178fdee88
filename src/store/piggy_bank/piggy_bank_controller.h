#pragma once

#include <array>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/time/date_time.h"
#include "foundation/framework/singleton.h"
#include "foundation/records/merge_type.h"
#include "foundation/timing/time_tracker.h"
#include "store/piggy_bank/piggy_bank_save_data.h"

namespace nest {

class BoardPiece;
class IAPData;
class Image;
class PiggyBankButton;
class RectTransform;
class Text;
class UIController;
class UIViewPiggyBank;

/// The piggy bank: fills with a quarter gem a merge up to its tier's ceiling, breaks open for the
/// tier's price once it holds the minimum, and runs in cycles of 72 hours on the synchronised clock.
class PiggyBankController : public Singleton<PiggyBankController> {
public:
    static constexpr const char* kProductsPath = "store/piggy_bank.json";
    static constexpr float kGemsPerMerge = 0.25f;
    static constexpr double kCycleSeconds = 72 * 3600.0;
    /// Each time the bank reaches a multiple of this many gems the gems fly to its icon.
    static constexpr int kAnimateEveryGems = 10;
    static constexpr float kBonusFactor = 1.5f;
    static constexpr MergeType kChestType = MergeType::TreasureWoodenChest;
    static constexpr const char* kSource = "piggy_bank";
    // The icon's show while gems fly to it.
    static constexpr float kIconSlide = 200;
    static constexpr float kIconSlideSeconds = 0.2f;
    static constexpr float kFlightDelay = 0.2f;
    static constexpr float kFlightSeconds = 0.4f;
    static constexpr float kCountDelay = 0.9f;
    static constexpr float kSlideBackDelay = 0.5f;
    static constexpr int kFlyingGems = 5;

    Handle<UIController> _UIController;
    Handle<PiggyBankButton> _piggyBankButton;
    Handle<UIViewPiggyBank> _piggyBankUI;
    Handle<RectTransform> _piggyBankIcon;
    Handle<Text> _piggyBankCount;
    Handle<Image> _gemIcon;
    std::array<std::shared_ptr<IAPData>, PiggyBankTier::kLastTier> _purchaseData;
    std::array<std::shared_ptr<IAPData>, PiggyBankTier::kLastTier> _bonusPurchaseData;
    std::array<std::shared_ptr<IAPData>, PiggyBankTier::kLastTier> _lastChancePurchaseData;
    DateTime _endTime;
    /// The tier just bought, whose bonus offer is shown.
    int prevTier = 0;
    std::shared_ptr<PiggyBankSaveData> saveData;
    std::unique_ptr<TimeTracker> timeTracker;
    int ENABLE_LEVEL_NUM = 1;

    PiggyBankController();
    ~PiggyBankController() override;

    /// Whether the bank has been set up this run (the player's level has reached it).
    bool IsSetUp() const { return setUp_; }
    const PiggyBankTier& Tier() const;
    bool IsEnabled() const;

    void SaveGemsToPiggyBank(BoardPiece& piece);
    void StartPiggyBankPurchase();
    void StartBonusOfferPurchase();
    void StartLastChanceOfferPurchase();
    void OnPurchaseFinished();
    void OnBonusOfferPurchaseFinished();
    void OnLastChanceOfferPurchaseFinished();
    const std::array<std::shared_ptr<IAPData>, PiggyBankTier::kLastTier>& GetPurchaseData() const {
        return _purchaseData;
    }
    /// The bank's own product for the current tier; null before set-up.
    std::shared_ptr<IAPData> CurrentPurchaseData() const;

    void CheckTimer();
    /// A new end 72 hours from now, then the check.
    void ResetTimer();
    /// Empties the bank, stamps a new end and checks.
    void Reset();
    void SaveData();
    /// Whether one of the bank's purchases is in the purchase layer's hands: a cycle must not end under it.
    bool PurchaseInHand() const;

    void DebugAddSavedGems(int n);
    void DebugSetData(int min, int max, int tier);
    void DebugSetPurchaserValue(double value);

    /// Loads the bank and sets up its timer, button and screen; runs once the level reaches
    /// `ENABLE_LEVEL_NUM`.
    void SetUp();

protected:
    void Initialize() override;
    void Start() override;

private:
    void LoadSave();
    void EndCycle();
    void EmptyBank();
    void PayOut(int gems, int chests);
    void RaiseTier();
    void ShowCount(float gems);
    void Buy(const std::shared_ptr<IAPData>& record);
    void ReadProducts();
    static Routine<> WaitForPurchase(Handle<PiggyBankController> self);
    static Routine<> PlayIconAnimation(Handle<PiggyBankController> self, glm::vec3 from, float gems);

    bool setUp_ = false;
    /// Set from a bank purchase's start to its grant or failure.
    bool ownPurchase_ = false;
    RoutineHandle waitRoutine_;
    RoutineHandle iconRoutine_;
    /// Where the board's icon rests, so that an animation over another starts from there.
    glm::vec2 iconRest_{0, 0};
};

}  // namespace nest
