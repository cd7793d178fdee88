/*
 * Chooses the list file of text tables and loads it, turning a bad table into a logged line and an
 * exit with code 1.
 */
#include "foundation/startup/game_localizations.h"

#include "engine/core/app.h"
#include "engine/data/log.h"
#include "foundation/localization/strings.h"

namespace nest {

void GameLocalizations::ParseLocalization() {
    const std::filesystem::path list =
        localizations.empty() ? GetApp().Options().contentDir / "text" / "files.json" : localizations;
    try {
        Strings::LoadTables(list);
    } catch (const LocalizationError& e) {
        // Only LocalizationError is handled; any other exception passes to the caller.
        LogError("{}", e.what());
        GetApp().Quit(1);
    }
}

}  // namespace nest
