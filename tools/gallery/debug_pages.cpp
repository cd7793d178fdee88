#include "tools/gallery/debug_pages.h"

#include "app/scenes/main_scene.h"
#include "board/merge/catalogue.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text_field.h"
#include "foundation/debug/ui_view_debug.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "tools/drive/tutorials_done.h"

namespace nest {

namespace {
/// Once the scene has started and shown the home.
constexpr float kOpenDelay = 0.1f;

void BuildHome(Scene& scene) {
    App& app = scene.GetApp();
    Strings::LoadTables(app.GetAssets().ContentDir() / "text" / "files.json");
    PersistentData::Load();
    // The opening's story would stand over the screen.
    CountTutorialsDone(PersistentData::Data(), nullptr);
    Catalogue::Load();
    BuildMainScene(scene);
}

/// The ten taps on the hidden button.
void OpenScreen() {
    for (int i = 0; i < UIViewDebug::kTapsToOpen; ++i) UIViewDebug::Instance()->ShowDebugger();
}
}  // namespace

void BuildDebugPasswordPage(Scene& scene) {
    BuildHome(scene);
    scene.GetApp().GetTweens().DelayedCall(kOpenDelay, [] {
        OpenScreen();
        UIViewDebug::Instance()->PasswordInput->SetValue("tester");
    });
}

void BuildDebugUnlockedPage(Scene& scene) {
    BuildHome(scene);
    scene.GetApp().GetTweens().DelayedCall(kOpenDelay, [] {
        OpenScreen();
        UIViewDebug::Instance()->OpenDebugger();
    });
}

}  // namespace nest
