/*
 * Stages the daydream screens by writing puzzle progress into the save and then letting the real
 * main scene show it. Each builder calls Prepare, then SetProgress, then BuildMainScene, and last
 * OpenTab or Visit, which wait a moment because the views and the controller they use belong to
 * the started scene.
 */
#include "tools/gallery/daydream_pages.h"

#include <vector>

#include "app/scenes/main_scene.h"
#include "board/merge/catalogue.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/scene.h"
#include "engine/data/preferences.h"
#include "engine/tween/tweens.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "home/album/ui_view_album.h"
#include "home/daydream/day_dream_controller.h"
#include "home/daydream/day_dream_data.h"
#include "home/daydream/daydream_ui.h"
#include "home/daydream/ui_view_day_dream.h"
#include "online/clock/network_time.h"
#include "tools/drive/tutorials_done.h"

namespace nest {

namespace {
/// Old enough for the first puzzles, too young for the last.
constexpr int kAge = 3;
/// Once the scene has started and shown the home.
constexpr float kOpenDelay = 0.1f;
constexpr double kCountdownLeft = 3 * 3600 + 25 * 60;

// The range is half open: Pieces(0, 7) gives 0 to 6, and it is empty when `from` is not below
// `to`.
std::vector<int> Pieces(int from, int to) {
    std::vector<int> pieces;
    for (int n = from; n < to; ++n) pieces.push_back(n);
    return pieces;
}

// Fresh pieces go into both lists, so NewPieces is always part of UnlockedPieces. `owned` and
// `fresh` must not overlap: completion goes by the count, and a piece in both would count twice.
// `id` is also the index into the puzzle data, so it must exist there.
void SetProgress(int id, std::vector<int> owned, std::vector<int> fresh) {
    auto save = DayDreamSaveData::Load();
    PuzzleSaveData* progress = save->GetProgress(id);
    if (!progress) progress = &save->Progress.emplace_back(PuzzleSaveData{.Id = id});
    const int size = daydream_data::Main(App::Current())[static_cast<std::size_t>(id)].Size;
    progress->UnlockedPieces = owned;
    progress->UnlockedPieces.insert(progress->UnlockedPieces.end(), fresh.begin(), fresh.end());
    progress->NewPieces = fresh;
    progress->IsCompleted = static_cast<int>(progress->UnlockedPieces.size()) >= size;
    save->SaveLocal();
}

// Runs before any progress is written: the save is loaded first, and the age and tutorials are
// then set on the loaded data.
void Prepare(Scene& scene) {
    App& app = scene.GetApp();
    Strings::LoadTables(app.GetAssets().ContentDir() / "text" / "files.json");
    PersistentData::Load();
    Catalogue::Load();
    PersistentData::Data().CurrentTaskListId = kAge;
    CountTutorialsDone(PersistentData::Data(), nullptr);  // a player past the opening story
}

void OpenTab() {
    App::Current().GetTweens().DelayedCall(kOpenDelay, [] {
        // Set before the album opens, so that the tab is already unlocked when it is asked for.
        DayDreamController::SaveData()->Unlocked = true;
        UIViewAlbum::Open();
        UIViewAlbum::Instance()->OpenTab(BookTabs::Daydream);
    });
}

void Visit(int id) {
    App::Current().GetTweens().DelayedCall(kOpenDelay, [id] {
        DayDreamController& controller = DayDreamController::Instance();
        // Reads the record only when the call runs, so it finds the progress written before the
        // scene was built.
        controller.OpenDaydream(id, controller.GetProgress(id));
    });
}
}  // namespace

void BuildDaydreamTabPage(Scene& scene) {
    Prepare(scene);
    SetProgress(0, {0, 2, 5}, {});
    SetProgress(1, {1}, {3});
    SetProgress(2, Pieces(0, 7), {});
    BuildMainScene(scene);
    OpenTab();
}

void BuildDaydreamTabCompletePage(Scene& scene) {
    Prepare(scene);
    SetProgress(0, Pieces(0, 6), {});
    SetProgress(1, Pieces(0, 6), {});
    SetProgress(2, Pieces(0, 5), {});
    // Only puzzle 1 gets an end time, 3 h 25 min ahead, so it counts down while puzzle 0, just as
    // full, has none.
    scene.GetApp().GetPreferences().SetString("Daydream1",
                                              NetworkTime::Now().AddSeconds(kCountdownLeft).ToString());
    BuildMainScene(scene);
    OpenTab();
}

void BuildDaydreamVisitPage(Scene& scene) {
    Prepare(scene);
    SetProgress(2, {0, 1, 4, 5, 8}, {6, 10, 11});
    BuildMainScene(scene);
    Visit(2);
}

void BuildDaydreamCompletePage(Scene& scene) {
    Prepare(scene);
    // Pieces 0 to 4 are owned and 5 is fresh, together the same six that the finished tab gives
    // this puzzle.
    SetProgress(0, Pieces(0, 5), {5});
    BuildMainScene(scene);
    Visit(0);
}

}  // namespace nest
