/*
 * Takes the player from server login to the next scene, in two routines. ConnectToServer awaits
 * its steps one by one: login and clock are required and end the routine on failure, while remote
 * variables and cloud data may fail with only a log line. StartLoadingScene then drives the bar
 * and decides when the loaded scene may activate. UpdateAvailable relies on the variables read
 * earlier, so the order of the two routines matters.
 */
#include "foundation/startup/loading_controller.h"

#include <exception>

#include "economy/wallets/currency_manager.h"
#include "engine/core/scene.h"
#include "engine/data/log.h"
#include "engine/data/preferences.h"
#include "engine/time/clock.h"
#include "engine/ui/image.h"
#include "online/analytics/analytics.h"
#include "online/clock/network_time.h"
#include "online/cloud/cloud_storage_controller.h"
#include "online/config/server_variables.h"
#include "online/loading_screens/connecting_text.h"
#include "online/loading_screens/network_error_view.h"
#include "online/loading_screens/update_view.h"
#include "online/server/nakama_controller.h"
#include "services/services.h"

namespace nest {

namespace {
// Rethrows the stored exception to get at its type, since an exception_ptr cannot be read
// directly. The pointer must not be null.
std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}
}  // namespace

void LoadingController::Start() {
    Connecting->GetObject().SetActive(true);
    Loading->SetActive(false);
    StartRoutine(ConnectToServer());
}

Routine<> LoadingController::ConnectToServer() {
    std::exception_ptr error;
    // A later call after a clock failure starts at the time sync, because the login has already
    // been recorded.
    if (!_connected) {
        try {
            co_await NakamaController::Instance().InitializeAsync();
        } catch (...) {
            error = std::current_exception();
        }
        if (error) {
            LogError("Nakama: Error connecting to Nakama: {}", Describe(error));
            NetworkErrorView->Show();
            co_return;
        }
        _connected = true;
    }

    try {
        co_await NetworkTime::Instance().SyncTimeAsync();
    } catch (...) {
        // `error` is still null before this step, as a failed login has returned above.
        error = std::current_exception();
    }
    if (error) {
        LogError("Error getting time from server: {}", Describe(error));
        NetworkErrorView->Show();
        co_return;
    }

    Connecting->SetString("DOWNLOADING DATA");

    try {
        co_await ServerVariables::Instance().SyncServerVarsAsync();
    } catch (...) {
        // Not fatal: loading continues, and UpdateAvailable compares versions only if the
        // variables were processed.
        LogError("Error getting server variables: {}", Describe(std::current_exception()));
    }
    try {
        co_await CloudStorageController::Instance().CheckCloudData(false);
    } catch (...) {
        LogError("Error getting cloud data: {}", Describe(std::current_exception()));
    }

    // Catches a sync that threw nothing but still left the clock without a processed result.
    if (!ContinueLoad()) {
        NetworkErrorView->Show();
        co_return;
    }
    Connecting->GetObject().SetActive(false);
    Loading->SetActive(true);
    // A repeated call while the load is running must not start a second one.
    if (!LoadingRoutine.Running()) LoadingRoutine = StartRoutine(StartLoadingScene());
}

Routine<> LoadingController::StartLoadingScene() {
    loadingBar->fillAmount = 0.0f;
    asyncOperation = GetApp().GetScenes().LoadAsync(GetScene().BuildIndex() + 1);
    bool released = false;
    while (!asyncOperation->IsDone()) {
        // Before release the bar shows 0.9 of the progress, so a progress of 0.5 fills it to 0.45.
        // At a progress of 0.9 the block below fills it to 1, and it stays there.
        loadingBar->fillAmount = released ? 1.0f : asyncOperation->Progress() * kProgressShare;
        if (!released && asyncOperation->Progress() >= kProgressShare) {
            loadingBar->fillAmount = 1.0f;
            // The scene is not yet allowed to activate here, so the wait on the prompt holds the
            // load. The `released` flag keeps this block, and the reward UpdateAvailable may pay,
            // to a single run per load.
            if (UpdateAvailable()) {
                UpdateView->Show();
                while (UpdateView->IsOpen()) co_await NextFrame();
            }
            released = true;
            asyncOperation->AllowActivation();
            Analytics::DDNA_LogEvent_timetoload(static_cast<float>(GetApp().GetClock().GameTime()));
        }
        co_await NextFrame();
    }
}

// Has a side effect: when no prompt is due, it pays out and clears a pending update reward. When
// the prompt is due it returns early, and the pending key stays for a later start.
bool LoadingController::UpdateAvailable() {
    // Lesser means the installed version is older than the one in the server variables.
    if (ServerVariables::ResultsProcessed() == 1 &&
        AdMediation::CompareVersions(GetServices().GetSettings().version, ServerVariables::Vars().version) ==
            VersionComparison::Lesser)
        return true;
    Preferences& preferences = GetApp().GetPreferences();
    if (preferences.HasKey(UpdateView::kGiveUpdateGemsKey)) {
        // The key is removed along with the payment, so the 5 gems are given once.
        preferences.DeleteKey(UpdateView::kGiveUpdateGemsKey);
        CurrencyManager::GiveGems(kUpdateGems, "update_version", "");
    }
    return false;
}

bool LoadingController::ContinueLoad() const {
    return NetworkTime::ResultsProcessed() == 1;
}

}  // namespace nest
