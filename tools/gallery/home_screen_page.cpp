#include "tools/gallery/home_screen_page.h"

#include <functional>

#include "economy/top_bar/ui_view_top_layout.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/tween/tweens.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/hud/ui_view_home_layout.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/presentation/object_pooler.h"
#include "tools/gallery/room_page.h"
#include "tools/gallery/screen_stage.h"

namespace nest {

namespace {

/// The second room: the album button shows from there on.
constexpr int kRoom = 1;
/// After the screen's own check on opening, which finds no tasks here.
constexpr float kMarkerDelay = 0.1f;

class OnStart : public Component {
public:
    std::function<void()> run;

protected:
    void Start() override { run(); }
};

}  // namespace

void BuildHomeScreenPage(Scene& scene) {
    PlayerData& save = GameSaveStage(scene, kRoom);
    save.Currency = 140;
    save.Gems = 85;
    save.Energy = 64;
    save.PurchasedUpgrades = {0, 1, 2};
    BuildRoomPage(scene, kRoom, false);

    Object& ui = scene.CreateObject("UI");
    BuildUIViewHome(ui);
    BuildUIViewTop(ui);
    auto& pool = ui.CreateChild("UIPool").AddComponent<ObjectPooler>();
    AddTopBarPools(pool, ui);
    ui.AddComponent<UIController>().UIPool = pool;
    scene.CreateObject("OnStart").AddComponent<OnStart>().run = [] {
        UIViewHome::Open();
        // What the hint check shows after its wait; the page has no board whose tasks it asks about.
        App::Current().GetTweens().DelayedCall(kMarkerDelay, [] {
            if (UIViewHome* home = UIViewHome::Instance()) home->attention->SetActive(true);
        });
    };
}

}  // namespace nest
