#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app_test.h"
#include "economy/levels/level_controller.h"
#include "economy/rewards/reward_controller.h"
#include "engine/core/life.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/data/data_folder.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/presentation/object_pooler.h"
#include "foundation/scenes/scene_controller.h"
#include "home/daydream/day_dream_controller.h"
#include "home/daydream/daydream_set.h"
#include "home/daydream/daydream_set_layout.h"
#include "home/daydream/ui_view_day_dream_layout.h"
#include "home/daydream/ui_view_visit_daydream_layout.h"
#include "services/analytics/analytics_log.h"
#include "services/services.h"

namespace nest::testing {

/// The scene controller without its start-up: it points at the daydream set and the effects.
class DaydreamSceneController : public SceneController {
protected:
    void Awake() override {}
    void Start() override {}
};

/// The daydream set, its controller, its effects, the visit overlay and the Daydream tab in a scene
/// of their own, over ten puzzles: 0 and 1 of six pieces, 2 and 3 of twelve, the rest of twenty.
class DaydreamTest : public AppTest {
protected:
    static constexpr int kPuzzles = 10;

    void SetUp() override {
        AppTest::SetUp();
        Start();
    }
    void Start() {
        Services::Start();
        GetServices().GetProductAnalytics().StartSdk(GetServices().GetDevice().UniqueIdentifier());
        Strings::LoadTables(std::filesystem::path(NEST_SOURCE_DATA_DIR) / "text" / "files.json");
        PersistentData::Load();
        LoadScene(2, [this](Scene& scene) { Build(scene); });
    }
    /// Ends the game and starts it again on the same folder, `later` seconds on.
    void RestartGame(double later) {
        options_.startUtcTicks = *options_.startUtcTicks + static_cast<std::int64_t>(later * 1e7);
        Restart();
        Start();
    }

    static std::vector<DayDreamData> Puzzles() {
        std::vector<DayDreamData> puzzles;
        for (int i = 0; i < kPuzzles; ++i)
            puzzles.push_back({.Id = i,
                               .Name = "Dream " + std::to_string(i),
                               .Picture = "daydream/puzzle_" + std::to_string(i % 3),
                               .Size = i < 2   ? 6
                                       : i < 4 ? 12
                                               : 20,
                               .RewardLevel = 1,
                               .UnlockAge = i == 9 ? 99 : 0});
        return puzzles;
    }

    DayDreamController& Controller() { return DayDreamController::Instance(); }
    DaydreamSet& Set() { return *Controller().DaydreamSet; }
    PuzzleSaveData& Progress(int id) { return Controller().GetProgress(id); }
    /// Puzzle `id` with `owned` pieces shown before and `fresh` ones received since, in that order.
    void Own(int id, std::vector<int> owned, std::vector<int> fresh = {}) {
        PuzzleSaveData& progress = Progress(id);
        progress.UnlockedPieces = owned;
        progress.UnlockedPieces.insert(progress.UnlockedPieces.end(), fresh.begin(), fresh.end());
        progress.NewPieces = fresh;
        progress.IsCompleted = static_cast<int>(progress.UnlockedPieces.size()) >=
                               Controller().Puzzles[static_cast<std::size_t>(id)].Size;
        DayDreamController::SaveData()->SaveLocal();
    }
    /// Plays the player at the age of level index `index`, its age set to `age`.
    static void AgeAt(int index, int age) {
        PersistentData::Data().CurrentTaskListId = index;
        LevelController::Data()[static_cast<std::size_t>(index)].Age = age;
    }
    /// Runs frames for `seconds` of game time.
    void For(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    /// How many product-analytics events called `name` went out.
    int Events(const std::string& name) {
        const auto log = GetApp().GetDataFolder().Read(AnalyticsLog::kFileName);
        if (!log) return 0;
        int count = 0;
        const std::string needle = "\"" + name + "\"";
        for (std::size_t at = log->find(needle); at != std::string::npos; at = log->find(needle, at + 1))
            ++count;
        return count;
    }

    Lifetime listeners;

private:
    void Build(Scene& scene) {
        auto& pool = scene.CreateObject("ObjectPool").AddComponent<ObjectPooler>();
        AddDaydreamEffectPools(pool);
        DaydreamSet& set = BuildDaydreamSet(scene);
        auto& controller = scene.CreateObject("DayDreamController").AddComponent<DayDreamController>();
        controller.Puzzles = Puzzles();
        controller.DaydreamSet = set;
        scene.CreateObject("RewardController").AddComponent<RewardController>();
        auto& scenes = scene.CreateObject("SceneController").AddComponent<DaydreamSceneController>();
        scenes.daydreamSet = set;
        scenes.ObjectPool = pool;
        Object& ui = scene.CreateObject("UI");
        BuildUIViewDayDream(ui, Puzzles());
        BuildUIViewVisitDaydream(ui);
        ui.AddComponent<UIController>();
    }
};

}  // namespace nest::testing
