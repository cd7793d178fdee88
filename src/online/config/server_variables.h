#pragma once

#include "engine/core/routine.h"
#include "foundation/framework/singleton.h"
#include "online/config/server_vars.h"

namespace nest {

/// Loads the remote configuration once per start-up and holds it for the rest of the run; when it
/// cannot be read, the built-in defaults apply.
class ServerVariables : public Singleton<ServerVariables> {
public:
    /// Reads the configuration from the server. Never fails: any failure leaves the defaults.
    Routine<> SyncServerVarsAsync();
    /// Puts the built-in defaults in `Vars` and marks them as in use.
    static void SetDefaults();
    /// The built-in defaults; `version` is the app's own.
    static ServerVars Defaults();

    /// The configuration in force; every reader takes it from here.
    static ServerVars& Vars() { return S().vars; }
    /// -1 not loaded yet (or loading), 0 defaults in use, 1 loaded from the server.
    static int& ResultsProcessed() { return S().resultsProcessed; }

private:
    struct State {
        ServerVars vars;
        int resultsProcessed = -1;
    };
    static State& S() { return App::Current().Static<State>(); }
};

}  // namespace nest
