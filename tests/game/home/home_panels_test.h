/*
 * Builds a three-upgrade room, its home set and the home screen entirely in code, so that panel
 * tests know every price, style and prerequisite in advance. SetUp starts the services and loads
 * the texts and the save, then Build fills the handles that the accessors and tests read. Upgrades
 * are addressed by their place in the room's list, which is also what prerequisites refer to.
 * Tests act through the panels, let game time pass with For, and then read the wallet, the save,
 * the looks or the analytics log.
 */
#pragma once

#include <filesystem>
#include <string>

#include "app_test.h"
#include "economy/wallets/currency_manager.h"
#include "engine/core/life.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/data/data_folder.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/hud/ui_view_home_layout.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/scenes/scene_controller.h"
#include "home/decor/premium_option_ui.h"
#include "home/quest/quest_panel.h"
#include "home/rooms/room_settings.h"
#include "home/sets/home_set.h"
#include "home/upgrades/premium_upgrade_data.h"
#include "home/upgrades/upgrade_controller.h"
#include "home/upgrades/upgrade_data.h"
#include "services/analytics/analytics_log.h"
#include "services/services.h"

namespace nest::testing {

/// The scene controller without its start-up: it hosts routines and points at the home set, and
/// loads no room of its own.
class BareSceneController : public SceneController {
protected:
    void Awake() override {}
    void Start() override {}
};

/// A small room built in code, the home set showing it, and the home screen with its quest panel
/// and style panel. The room's upgrades, in order:
///   0 "Cot", free, with a video style "CotBlue" and a gem style "CotGold" (30 gems);
///   1 "Lamp", 40 stars, after the cot, without styles or dialog;
///   2 "Rug", 120 stars, with a zoom pose.
class HomePanelsTest : public AppTest {
protected:
    // Build prices the gem style with this, and tests derive their balances from it, so changing
    // it keeps both in step.
    static constexpr int kGemStylePrice = 30;

    // The order matters: `room` and `panel` are empty until LoadScene has run Build, so the
    // upgrade list can only be handed over after it, and the home screen opens last, over a
    // finished room.
    void SetUp() override {
        AppTest::SetUp();
        Services::Start();
        // Started before any panel acts, since DecorationEvents later counts what analytics wrote
        // to its log.
        GetServices().GetProductAnalytics().StartSdk(GetServices().GetDevice().UniqueIdentifier());
        Strings::LoadTables(std::filesystem::path(NEST_SOURCE_DATA_DIR) / "text" / "files.json");
        PersistentData::Load();
        LoadScene(2, [this](Scene& scene) { Build(scene); });
        UpgradeController::Instance().RoomUpgradeList = room->Upgrades;
        UIViewHome::Open();
    }

    // There is no range check; valid places are 0 to 2, in the order Build adds the upgrades.
    UpgradeData& Upgrade(int place) { return *room->Upgrades[static_cast<std::size_t>(place)]; }
    Object& Look(int place) { return *Upgrade(place).ObjectToShow; }
    Object& StyleLook(const Handle<PremiumUpgradeData>& style) { return *style->ObjectToShow; }
    PremiumOptionUI& Styles() { return *panel->PremiumOptionUI; }
    bool PanelOpen() const { return panel->GetObject().ActiveSelf(); }
    bool StylesOpen() { return Styles().GetObject().ActiveSelf(); }

    /// Opens the quest panel for upgrade `place` and taps its do-it button.
    void Buy(int place) {
        // The button's handler is called directly, without a raycast, so a cover over the button
        // would not stop this purchase.
        panel->Show(Upgrade(place), nullptr);
        panel->DoItButton->OnClick();
    }
    /// Runs frames for `seconds` of game time.
    void For(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    /// How many "upgrade_decoration" events went out naming `style`.
    int DecorationEvents(const std::string& style) {
        // Reads the log afresh on each call, so the count covers the whole log so far and not just
        // the events since the last call.
        const auto log = GetApp().GetDataFolder().Read(AnalyticsLog::kFileName);
        // No log counts as no events.
        if (!log) return 0;
        int count = 0;
        std::size_t start = 0;
        while (start < log->size()) {
            std::size_t end = log->find('\n', start);
            // A last line without a newline ends at the end of the text; `start` then becomes size
            // + 1 and the loop stops.
            if (end == std::string::npos) end = log->size();
            const std::string_view line = std::string_view(*log).substr(start, end - start);
            // The quotes are part of the search, so asking for "Cot" does not match a line that
            // holds only "CotBlue". The line is searched as plain text, so the style may stand in
            // any field, and a line counts once at most.
            if (line.find("\"upgrade_decoration\"") != line.npos &&
                line.find("\"" + style + "\"") != line.npos)
                ++count;
            start = end + 1;
        }
        return count;
    }

    Handle<QuestPanel> panel;
    Handle<RoomSettings> room;
    Handle<HomeSet> home;
    Handle<Camera> camera;
    Handle<PremiumUpgradeData> video;
    Handle<PremiumUpgradeData> gems;
    Lifetime listeners;

private:
    // `room` has to be set before the first AddUpgrade call, which appends to it, and `home`
    // before the scene controller is pointed at it.
    void Build(Scene& scene) {
        Object& eye = scene.CreateObject("HomeCamera");
        camera = eye.AddComponent<Camera>();
        Object& set = scene.CreateObject("HomeSet");
        home = set.AddComponent<HomeSet>();
        home->Camera = camera;

        Object& root = set.CreateChild("TestRoom");
        room = root.AddComponent<RoomSettings>();
        room->Id = "test_room";
        Object& view = root.CreateChild("CameraView");
        view.GetTransform().localPosition = {6, 5, 6};
        room->CameraView = Handle<Transform>(&view.GetTransform());
        UpgradeData& cot = AddUpgrade(root, "Cot", 0, {});
        // The price is 0 because this style is not sold for gems; its type is what sets it apart
        // from the gem style.
        video = AddStyle(cot, "CotBlue", PurchaseType::Rv, 0);
        gems = AddStyle(cot, "CotGold", PurchaseType::Currency, kGemStylePrice);
        // The prerequisite {0} is the cot's place in the list, so inserting an upgrade ahead of
        // the cot would silently change its meaning.
        AddUpgrade(root, "Lamp", 40, {0});
        UpgradeData& rug = AddUpgrade(root, "Rug", 120, {});
        // Moves only the rug's zoom point; the other two stay where AddUpgrade creates them, which
        // is how tests tell a real pose from an unset one.
        rug.ZoomCameraPosition->GetObject().GetTransform().localPosition = {1, 2, 3};
        home->CurrentRoom = room;

        auto& scenes = scene.CreateObject("SceneController").AddComponent<BareSceneController>();
        scenes.HomeSet = home;
        scene.CreateObject("UpgradeController").AddComponent<UpgradeController>();

        Object& ui = scene.CreateObject("UI");
        panel = BuildUIViewHome(ui).QuestPanel;
        ui.AddComponent<UIController>();
    }

    // Creates the upgrade with its look and zoom point as children, and gives it the next free
    // place in the room.
    UpgradeData& AddUpgrade(Object& root, const char* name, int price, std::vector<int> preReqs) {
        Object& object = root.CreateChild(name);
        auto& data = object.AddComponent<UpgradeData>();
        data.Name = std::string("LVL_TEST_") + name;
        data.Cost.Currency = price;
        data.PreReqs = std::move(preReqs);
        data.NoSmokeOnShow = true;
        Object& look = object.CreateChild(std::string(name) + "Look");
        // Looks start hidden, so a test that finds one active knows that a purchase or a preview
        // showed it.
        look.SetActive(false);
        data.ObjectToShow = Handle<Object>(&look);
        Object& zoom = object.CreateChild("Zoom");
        data.ZoomCameraPosition = Handle<Transform>(&zoom.GetTransform());
        // The position in this list is the upgrade's place, as used by Upgrade(), PreReqs and the
        // save.
        room->Upgrades.push_back(Handle<UpgradeData>(&data));
        return data;
    }

    // `key` names the object and is also the SaveName, the string tests look for in the save lists
    // and in the log.
    Handle<PremiumUpgradeData> AddStyle(UpgradeData& upgrade, const char* key, PurchaseType type,
                                        int gemPrice) {
        Object& object = upgrade.GetObject().CreateChild(key);
        auto& style = object.AddComponent<PremiumUpgradeData>();
        style.SaveName = key;
        style.Type = type;
        style.Cost.Gems = gemPrice;
        Object& look = object.CreateChild(std::string(key) + "Look");
        look.SetActive(false);
        style.ObjectToShow = Handle<Object>(&look);
        upgrade.PremiumObjects.push_back(Handle<PremiumUpgradeData>(&style));
        return Handle<PremiumUpgradeData>(&style);
    }
};

}  // namespace nest::testing
