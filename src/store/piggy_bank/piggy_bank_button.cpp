/*
 * Shows the piggy bank's countdown and opens its screen on a tap. SetUp borrows the controller's
 * tracker without owning it, and Update rewrites the text from it while the bank is enabled and
 * counting.
 */
#include "store/piggy_bank/piggy_bank_button.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/scenes/scene_controller.h"
#include "foundation/timing/time_tracker.h"
#include "store/piggy_bank/piggy_bank_controller.h"
#include "store/piggy_bank/ui_view_piggy_bank.h"

namespace nest {

void PiggyBankButton::SetUp(PiggyBankController& controller) {
    _saveData = controller.saveData;
    _timeTracker = controller.timeTracker.get();
    GetObject().SetActive(true);
    // A repeated call still refreshes the save and the tracker above, but must not subscribe
    // twice.
    if (setUp_) return;
    setUp_ = true;
    SceneController::Instance().OnGameFocus.Add(*this, [this](bool focused) {
        if (!focused || !_timeTracker || !_timeTracker->IsCounting()) return;
        if (PiggyBankController* bank = PiggyBankController::Registered()) bank->CheckTimer();
    });
    if (_piggyBankButton) _piggyBankButton->OnClick.Add(*this, [] { UIViewPiggyBank::Open(); });
}

void PiggyBankButton::Update() {
    PiggyBankController* bank = PiggyBankController::Registered();
    if (!_timerText || !_timeTracker || !bank || !bank->IsEnabled() || !_timeTracker->IsCounting()) return;
    // One second is added, so the last one reads as 1 and not 0; 59 to go is shown as 60.
    _timerText->text = UIController::FormatTime(static_cast<float>(_timeTracker->SecondsToNext() + 1));
}

}  // namespace nest
