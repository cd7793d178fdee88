#include "tools/gallery/home_panels_pages.h"

#include <functional>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/scenes/screen_canvas.h"
#include "home/decor/premium_option_ui.h"
#include "home/quest/quest_panel.h"
#include "home/quest/quest_panel_layout.h"
#include "home/rooms/room_settings.h"
#include "home/upgrades/premium_upgrade_data.h"
#include "home/upgrades/upgrade_data.h"
#include "tools/gallery/room_page.h"

namespace nest {

namespace {

/// The first room, where both panels are first met.
constexpr int kRoom = 0;

class OnStart : public Component {
public:
    std::function<void()> run;

protected:
    void Start() override { run(); }
};

/// The room with a player a few days in, the game's texts, and the home panels on a screen canvas.
QuestPanel& Stage(Scene& scene) {
    App& app = scene.GetApp();
    Strings::LoadTables(app.GetAssets().ContentDir() / "text" / "files.json");
    PersistentData::Load();
    PersistentData::Data().Currency = 1250;
    PersistentData::Data().Gems = 85;
    PersistentData::Data().PurchasedUpgrades = {0, 1};
    BuildRoomPage(scene, kRoom, false);
    Object& ui = scene.CreateObject("UI");
    RectTransform& canvas = AddScreenCanvas(ui, "UIViewHome", 10, true);
    QuestPanel& panel = BuildQuestPanel(canvas);
    ui.AddComponent<UIController>();
    return panel;
}

/// Runs once everything has woken, with the room's first upgrade that `wanted` accepts.
void Later(Scene& scene, std::function<bool(const UpgradeData&)> wanted,
           std::function<void(UpgradeData&)> run) {
    scene.CreateObject("OnStart").AddComponent<OnStart>().run = [wanted, run] {
        RoomSettings* room = App::Current().GetScenes().FindObjectOfType<RoomSettings>();
        if (!room) return;
        for (const Handle<UpgradeData>& upgrade : room->Upgrades)
            if (upgrade && wanted(*upgrade)) return run(*upgrade);
    };
}

}  // namespace

void BuildQuestPanelPage(Scene& scene) {
    Handle<QuestPanel> panel(&Stage(scene));
    Later(
        scene, [](const UpgradeData& data) { return data.Cost.Currency > 0; },
        [panel](UpgradeData& data) {
            // The panel as `Show` fills it, without the camera move that needs the home set.
            panel->GetObject().SetActive(true);
            panel->Title->text = Strings::Get(data.Name);
            panel->Desc->text = Strings::Get(data.Description);
            panel->CostText->text = std::to_string(data.Cost.Currency);
        });
}

void BuildStylePanelPage(Scene& scene) {
    Handle<QuestPanel> panel(&Stage(scene));
    Later(
        scene, [](const UpgradeData& data) { return data.PremiumObjects.size() >= 2; },
        [panel](UpgradeData& data) {
            PremiumUpgradeData* video = nullptr;
            PremiumUpgradeData* gems = nullptr;
            for (const Handle<PremiumUpgradeData>& style : data.PremiumObjects)
                (style->Type == PurchaseType::Currency ? gems : video) = style.Get();
            // The video style is owned already: its card says so.
            if (video) PersistentData::Data().PurchasedPremium = {video->SaveName};
            if (data.ObjectToReplace) data.ObjectToReplace->SetActive(false);
            panel->PremiumOptionUI->Show(data, video, gems);
            panel->PremiumOptionUI->Select(PremiumOptionUI::PremiumSelected::GemOption);
        });
}

}  // namespace nest
