/*
 * Fetches the operators' configuration as JSON text and publishes it through the shared Vars, with
 * ResultsProcessed telling readers how the attempt ended. An empty reply, an unreadable one and a
 * caught exception each end in SetDefaults, so Vars and the state change together.
 */
#include "online/config/server_variables.h"

#include <exception>

#include "engine/data/log.h"
#include "online/server/nakama_controller.h"
#include "services/services.h"

namespace nest {

// The activation switches are left at their false initialisers; only dates, intervals and the
// version get values.
ServerVars ServerVariables::Defaults() {
    ServerVars vars;
    vars.eventFlipStartDate = "12/2/2021 12:00:00 AM";
    vars.eventFlipFreq = 2;
    vars.eventFlipDuration = 3;
    vars.eventHAStartDate = "12/9/2021 12:00:00 AM";
    vars.eventHAFreq = 2;
    vars.eventHADuration = 3;
    vars.eventSeasonalStartDate = "1/9/2022 12:00:00 AM";
    vars.eventSeasonalFreq = 2;
    vars.eventSeasonalDuration = 3;
    vars.version = GetServices().GetSettings().version;
    return vars;
}

void ServerVariables::SetDefaults() {
    Vars() = Defaults();
    ResultsProcessed() = 0;
}

Routine<> ServerVariables::SyncServerVarsAsync() {
    // Back to loading, so a repeated sync does not show the previous outcome; Vars keeps its old
    // content meanwhile.
    ResultsProcessed() = -1;
    std::optional<std::string> failure;
    try {
        const std::string text = co_await NakamaController::Instance().GetServerVar();
        if (text.empty()) {
            SetDefaults();
            LogInfo("Nakama: Setting Default Server Vars");
            co_return;
        }
        ReadResult<ServerVars> read = ReadJson<ServerVars>(text);
        if (!read.Ok()) {
            // Without a parseError the failure came from warnings, and the first one becomes the
            // logged reason.
            failure = read.parseError ? read.parseError->ToString() : read.warnings.front();
        } else {
            Vars() = std::move(read.value);
            ResultsProcessed() = 1;
            LogInfo("Nakama: Nakama Server Vars: {}", text);
        }
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (failure) {
        SetDefaults();
        LogError("Nakama: Unable to get server variables, please check your internet connection ({})",
                 *failure);
    }
}

}  // namespace nest
