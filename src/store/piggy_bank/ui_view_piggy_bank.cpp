/*
 * Draws the piggy bank popup from the saved cycle and the controller's current tier, and starts
 * its purchase dialogs. SetUp must first hand over the save and the timer; until there is a save,
 * most methods return without doing anything. Opening the popup redraws it, then marks newly
 * reached milestones in the save and plays their animations. The save object is shared with the
 * controller, so flags and chests changed here are seen there at once. Purchases themselves are
 * left to the controller, which the dialogs call on confirmation.
 */
#include "store/piggy_bank/ui_view_piggy_bank.h"

#include <fmt/format.h>

#include "economy/levels/level_controller.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/ui_view_message.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/timing/time_tracker.h"
#include "store/piggy_bank/anchored_tween.h"
#include "store/piggy_bank/piggy_bank_controller.h"
#include "store/piggy_bank/piggy_bank_save_data.h"
#include "store/purchasing/iap_data.h"
#include "store/purchasing/purchase_manager.h"

namespace nest {

namespace {

constexpr const char* kClosedSprite = "store/piggy_bank";
constexpr const char* kOpenSprite = "store/piggy_bank_open";
constexpr float kPictureUnits = 360;

void SetActive(const Handle<RectTransform>& rect, bool active) {
    if (rect) rect->GetObject().SetActive(active);
}

void SetActive(const Handle<Text>& text, bool active) {
    if (text) text->GetObject().SetActive(active);
}

void SetText(const Handle<Text>& text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

void UIViewPiggyBank::Init(UIController& uiController) {
    UIView<UIViewPiggyBank>::Init(uiController);
    if (_closeButton) _closeButton->OnClick.Add(*this, [] { Close(); });
    if (_purchaseButton.button) _purchaseButton.button->OnClick.Add(*this, [this] { OnPurchaseButton(); });
}

// The save is shared, but the tracker still belongs to the controller's unique_ptr. If the
// controller replaces its tracker, SetUp has to run again before the next Update.
void UIViewPiggyBank::SetUp() {
    if (PiggyBankController* bank = PiggyBankController::Registered()) {
        SetData(bank->saveData);
        _timeTracker = bank->timeTracker.get();
    }
    Refresh();
}

void UIViewPiggyBank::SetData(std::shared_ptr<PiggyBankSaveData> save) {
    _saveData = std::move(save);
}

// Counts whole gems only, like the number on screen: 110.75 gems in a bank of 200 give 110 / 200 =
// 0.55. With no save, no controller or an invalid tier the bar is empty, which also avoids
// dividing by zero.
float UIViewPiggyBank::Fill() const {
    const PiggyBankController* bank = PiggyBankController::Registered();
    if (!_saveData || !bank || bank->Tier().maxGems <= 0) return 0;
    return static_cast<float>(static_cast<int>(_saveData->savedGems)) /
           static_cast<float>(bank->Tier().maxGems);
}

// A bought bank needs only its texts, since its button and progress bar are hidden. Otherwise the
// whole popup is redrawn, including `_openThreshold`, which OnOpen compares with the fill
// afterwards.
void UIViewPiggyBank::Refresh() {
    if (!_saveData) return;
    if (_saveData->opened) {
        OnPiggyBankPurchased();
        UpdateTexts();
        return;
    }
    OnPiggyBankNotPurchased();
    UpdateTexts();
    UpdateMinGemsSign();
    UpdateProgress();
    UpdateIcons();
}

void UIViewPiggyBank::OnOpen() {
    UIView<UIViewPiggyBank>::OnOpen();
    if (Frame.panel) PlayPopupOpen(Frame);
    if (!_saveData) return;
    // Has to come before the milestones are marked: it draws the chests and the sign from the old
    // flags, so those about to be collected are still visible when they start to move.
    Refresh();
    if (_saveData->opened) return;
    const float fill = Fill();
    // Each milestone is marked as collected when its animation starts, so that a screen reopened
    // before the animation ends does not collect it again.
    if (fill >= _openThreshold && !_saveData->hideMinGemsSign) UnlockPurchase();
    const std::array<float, 3> thresholds{CHEST_1_THRESHOLD, CHEST_2_THRESHOLD, CHEST_3_THRESHOLD};
    const auto chests = Chests();
    const auto flags = ChestFlags();
    // One opening can collect several chests when the fill has passed more than one threshold
    // since the last visit.
    for (std::size_t i = 0; i < chests.size(); ++i) {
        if (fill < thresholds[i] || *flags[i]) continue;
        *flags[i] = true;
        _saveData->savedChests += 1;
        if (chests[i]) CollectChest(*chests[i]);
    }
    // Writes the unlock, the chest flags and the chest count together, so a restart does not
    // collect the same chest twice.
    _saveData->SaveLocal();
}

// Points straight into the save, in the same order as the thresholds and Chests(). Callers must
// check `_saveData` first and must not keep the pointers after the save is replaced.
std::array<bool*, 3> UIViewPiggyBank::ChestFlags() {
    return {&_saveData->hideChestIcon1, &_saveData->hideChestIcon2, &_saveData->hideChestIcon3};
}

// The save allows the purchase at once, but the button is enabled only after `kUnlockDelay`.
// Without the hammer or its destination the flight is skipped and the unlock still holds.
void UIViewPiggyBank::UnlockPurchase() {
    _saveData->canOpen = true;
    _saveData->hideMinGemsSign = true;
    StartRoutine(EnableBuyLater(Handle<UIViewPiggyBank>(this)));
    if (!_hammerIcon || !_hammerIconDest) return;
    RectTransform& hammer = *_hammerIcon;
    // The icons may have different parents, so the distance is measured between their canvas
    // centres and added to the hammer's own position. With the hammer at (0, 0) and centres 300
    // apart horizontally, it ends at (300, 0).
    const glm::vec2 to = hammer.anchoredPosition + (_hammerIconDest->CanvasCenter() - hammer.CanvasCenter());
    Handle<UIViewPiggyBank> self(this);
    TweenAnchoredPosition(hammer, to, kCollectSeconds).OnComplete([self] {
        if (self) SetActive(self->_minGemsSign, false);
    });
}

Routine<> UIViewPiggyBank::EnableBuyLater(Handle<UIViewPiggyBank> self) {
    co_await Seconds(kUnlockDelay);
    // The view may be gone after the wait, hence the handle. `canOpen` is read again, so if it was
    // cleared meanwhile the button stays disabled.
    if (self && self->_saveData) SetButtonEnabled(self->_purchaseButton, self->_saveData->canOpen);
}

// Only moves the icon; OnOpen has already counted the chest. The number on screen catches up when
// the flight ends, and with two chests in flight the first to land already shows the full total.
void UIViewPiggyBank::CollectChest(RectTransform& chest) {
    if (!_chestIconDest) return;
    const glm::vec2 to = chest.anchoredPosition + (_chestIconDest->CanvasCenter() - chest.CanvasCenter());
    Handle<RectTransform> moved(&chest);
    Handle<UIViewPiggyBank> self(this);
    TweenAnchoredPosition(chest, to, kCollectSeconds).OnComplete([self, moved] {
        if (moved) moved->GetObject().SetActive(false);
        if (self && self->_saveData)
            SetText(self->_chestsText, std::to_string(static_cast<int>(self->_saveData->savedChests)));
    });
}

void UIViewPiggyBank::OnPiggyBankPurchased() {
    if (_window) _window->color = _windowPink;
    if (_purchaseButton.root) _purchaseButton.root->SetActive(false);
    if (_progressBar.root) _progressBar.root->SetActive(false);
    SetActive(_descriptionText, false);
    SetActive(_openedText, true);
    SetText(_resetInText, Strings::Get("NEXT_IN"));
    SetText(_currentSavingsText, Strings::Get("YOU_GOT"));
    if (_piggyBankImage) ShowPicture(*_piggyBankImage, kOpenSprite, kPictureUnits);
}

// Sets everything that OnPiggyBankPurchased changes, and the reverse holds too, so either look can
// follow the other. An element added to one needs its counterpart in the other.
void UIViewPiggyBank::OnPiggyBankNotPurchased() {
    if (_window) _window->color = _windowBlue;
    if (_purchaseButton.root) _purchaseButton.root->SetActive(true);
    if (_progressBar.root) _progressBar.root->SetActive(true);
    SetActive(_descriptionText, true);
    SetActive(_openedText, false);
    SetText(_resetInText, Strings::Get("RESETS_IN"));
    SetText(_currentSavingsText, Strings::Get("CURRENT_SAVINGS"));
    if (_piggyBankImage) ShowPicture(*_piggyBankImage, kClosedSprite, kPictureUnits);
}

void UIViewPiggyBank::UpdateTexts() {
    PiggyBankController* bank = PiggyBankController::Registered();
    if (!_saveData || !bank) return;
    const PiggyBankTier& tier = bank->Tier();
    SetText(_gemsText, std::to_string(static_cast<int>(_saveData->savedGems)));
    SetText(_chestsText, std::to_string(static_cast<int>(_saveData->savedChests)));
    SetText(_maxGemsAmountText, std::to_string(tier.maxGems));
    SetText(_minGemsAmountText, std::to_string(tier.minGems));
    // With no product for the current tier, the price label keeps its previous text.
    if (std::shared_ptr<IAPData> record = bank->CurrentPurchaseData()) {
        LogInfo("PIGGY_BANK_LOG: Real price is ${}", record->Price);
        const std::string price = PurchaseManager::Instance().GetLocalizedPrice(*record);
        SetText(_priceText, price);
    }
    SetText(_descriptionText,
            Strings::Get(_saveData->savedGems < static_cast<float>(tier.minGems) ? "PIGGY_BANK_DESC_1"
                                                                                 : "PIGGY_BANK_DESC_2"));
}

void UIViewPiggyBank::UpdateMinGemsSign() {
    PiggyBankController* bank = PiggyBankController::Registered();
    if (!bank || bank->Tier().maxGems <= 0) return;
    // Set before the signs are checked, because the unlock depends on it even in a layout without
    // them. Tier 1 gives 110 / 200 = 0.55, which places the minimum sign 55 % of the way from the
    // zero sign to the maximum sign.
    _openThreshold = static_cast<float>(bank->Tier().minGems) / static_cast<float>(bank->Tier().maxGems);
    if (!_minGemsSign || !_zeroGemsSign || !_maxGemsSign) return;
    _minGemsSign->anchoredPosition =
        glm::mix(_zeroGemsSign->anchoredPosition, _maxGemsSign->anchoredPosition, _openThreshold);
}

void UIViewPiggyBank::UpdateProgress() {
    SetProgress(_progressBar, Fill());
}

void UIViewPiggyBank::UpdateIcons() {
    PiggyBankController* bank = PiggyBankController::Registered();
    if (!_saveData || !bank) return;
    SetButtonEnabled(_purchaseButton, _saveData->canOpen);
    // Tests the exact amount, so the first quarter gem hides the zero sign while the count still
    // reads 0.
    SetActive(_zeroGemsSign, _saveData->savedGems == 0);
    SetActive(_minGemsSign, !_saveData->hideMinGemsSign);
    SetActive(_maxGemsSign, static_cast<int>(_saveData->savedGems) < bank->Tier().maxGems);
    const auto chests = Chests();
    const auto flags = ChestFlags();
    for (std::size_t i = 0; i < chests.size(); ++i) SetActive(chests[i], !*flags[i]);
}

void UIViewPiggyBank::ResetHammerPos() {
    if (_hammerIcon) _hammerIcon->anchoredPosition = {0, 0};
}

void UIViewPiggyBank::ResetChestsPos() {
    for (const Handle<RectTransform>& chest : Chests())
        if (chest) chest->anchoredPosition = {0, 0};
}

// Redraws for a new cycle without looking at `opened`. The save must be emptied beforehand, since
// the texts, bar and icons are read from it. The positions are reset because finished flights
// leave the hammer and chests at their destinations.
void UIViewPiggyBank::ResetCycle() {
    OnPiggyBankNotPurchased();
    UpdateTexts();
    UpdateMinGemsSign();
    UpdateProgress();
    UpdateIcons();
    ResetHammerPos();
    ResetChestsPos();
}

void UIViewPiggyBank::Update() {
    PiggyBankController* bank = PiggyBankController::Registered();
    if (!IsOpen() || !_timerText || !_timeTracker || !bank || !bank->IsEnabled() ||
        !_timeTracker->IsCounting())
        return;
    // The label runs one second ahead of the tracker, so with 0 seconds left it still formats 1.
    _timerText->text = UIController::FormatTime(static_cast<float>(_timeTracker->SecondsToNext() + 1));
}

void UIViewPiggyBank::OnPurchaseButton() {
    // Checks the save and not the button's look, so a locked bank never reaches the confirmation.
    if (!_saveData || !_saveData->canOpen) return;
    UIViewMessage::ShowMessage(
        Strings::Get("PIGGY_BANK_PURCHASE_MESSAGE"), Strings::Get("PIGGY_BANK_PURCHASE_TITLE"),
        Strings::Get("YES"), Strings::Get("NOT_NOW"),
        [] {
            // The controller is looked up when the player confirms, not captured, because it may
            // be gone by then.
            if (PiggyBankController* bank = PiggyBankController::Registered()) bank->StartPiggyBankPurchase();
        },
        {}, UIViewMessage::kAutoFontSize, _piggyBankSprite, false, kMessageIconSize);
}

void UIViewPiggyBank::ShowBonusOffer() {
    if (!_saveData) return;
    UIViewMessage::ShowMessage(
        fmt::format("{} {} {}", Strings::Get("PIGGY_BANK_BONUS_MESSAGE_1"), _saveData->bonusGems,
                    Strings::Get("PIGGY_BANK_BONUS_MESSAGE_2")),
        Strings::Get("BONUS_OFFER"), Strings::Get("YES"), Strings::Get("LOST_FOREVER"),
        [] {
            if (PiggyBankController* bank = PiggyBankController::Registered())
                bank->StartBonusOfferPurchase();
        },
        {}, UIViewMessage::kAutoFontSize, _piggyBankSprite, false, kMessageIconSize);
}

// Quotes `prevSavedGems`, the amount kept from the bank that ended, so it must be filled before
// this is called. The current `savedGems` may already belong to the next cycle.
void UIViewPiggyBank::ShowLastChanceOffer() {
    if (!_saveData) return;
    UIViewMessage::ShowMessage(
        fmt::format("{} {} {}", Strings::Get("PIGGY_BANK_LAST_MESSAGE_1"), _saveData->prevSavedGems,
                    Strings::Get("PIGGY_BANK_LAST_MESSAGE_2")),
        Strings::Get("TIMES_UP"), Strings::Get("YES"), Strings::Get("LOST_FOREVER"),
        [] {
            if (PiggyBankController* bank = PiggyBankController::Registered())
                bank->StartLastChanceOfferPurchase();
        },
        {}, UIViewMessage::kAutoFontSize, _piggyBankSprite, false, kMessageIconSize);
}

}  // namespace nest
