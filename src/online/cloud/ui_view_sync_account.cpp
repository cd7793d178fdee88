/*
 * Offers the player a choice between the cloud game and the device's, each described by one line
 * of the same format. `Show` fills in both lines and keeps the caller's action, which `Choose`
 * runs with true for the cloud game and false for the local one. The dialog closes only after that
 * action succeeds.
 */
#include "online/cloud/ui_view_sync_account.h"

#include <exception>
#include <optional>

#include <fmt/format.h>

#include "engine/time/date_time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/framework/ui_view_loading_spinner.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"

namespace nest {

namespace {
std::string ShortDate(const std::string& timestamp) {
    const std::optional<DateTime> time = DateTime::Parse(timestamp);
    // Also covers an empty timestamp, which does not parse as a date.
    if (!time) return Strings::Get("SYNC_UNKNOWN");
    return fmt::format("{}/{}/{}", time->Month(), time->Day(), time->Year());
}
}  // namespace

std::string UIViewSyncAccount::Describe(int level, int upgrades, int gems, const std::string& timestamp) {
    // The level is an index from 0, so 4 is shown as 5. The pattern comes from the localised
    // strings and is checked only at run time; its placeholders receive level, upgrades, gems and
    // date in that order.
    return fmt::format(fmt::runtime(Strings::Get("SYNC_SUMMARY")), level + 1, upgrades, gems,
                       ShortDate(timestamp));
}

void UIViewSyncAccount::Show(const CloudProgressData& cloudData, ChoiceAction choose) {
    UIViewSyncAccount* view = Instance();
    if (!view) {
        LogError("UIViewSyncAccount is not in the scene; the choice of game cannot be offered");
        return;
    }
    const PlayerData& local = PersistentData::Data();
    view->_cloudGameText->text =
        Describe(cloudData.Level, cloudData.RoomProgress, cloudData.Gems, cloudData.Timestamp);
    view->_localGameText->text =
        Describe(local.CurrentTaskListId, static_cast<int>(local.PurchasedUpgrades.size()), local.Gems,
                 local.Timestamp);
    view->choose_ = std::move(choose);
    view->OpenView();
}

void UIViewSyncAccount::Init(UIController& uiController) {
    UIView::Init(uiController);
    _loadGameButton->OnClick.Add(*this, [this] { StartRoutine(Choose(true)); });
    _keepCurrentButton->OnClick.Add(*this, [this] { StartRoutine(Choose(false)); });
}

void UIViewSyncAccount::OnOpen() {
    // A spinner left open by the caller would otherwise stay up over the choice.
    UIViewLoadingSpinner::Close();
    if (Frame.root) PlayPopupOpen(Frame);
    UIView::OnOpen();
}

void UIViewSyncAccount::OnClose() {
    UIViewLoadingSpinner::Close();
    UIView::OnClose();
}

Routine<> UIViewSyncAccount::Choose(bool saveFromCloud) {
    // Ignores presses while a choice is still running, so the action cannot run twice at once.
    if (choosing_ || !choose_) co_return;
    choosing_ = true;
    UIViewLoadingSpinner::Open();
    std::optional<std::string> failure;
    try {
        co_await choose_(saveFromCloud);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // Cleared on both outcomes, before the failure branch returns, or the buttons would stay dead
    // for the retry.
    choosing_ = false;
    if (failure) {
        // The dialog stays for another try; the spinner must not hide it.
        LogWarning("The choice of game failed: {}", *failure);
        UIViewLoadingSpinner::Close();
        co_return;
    }
    CloseView();
}

}  // namespace nest
