/*
 * Hands out puzzle pieces, records them in the daydream save and opens puzzles for viewing.
 * GivePuzzlePiece is the centre: it settles the puzzle, then the piece, updates the record and
 * saves, and only then tells the album and the listeners. Puzzles are drawn by weights that fall
 * with their place in `Puzzles`. That place doubles as the puzzle's id, so the list has to stay in
 * id order.
 */
#include "home/daydream/day_dream_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/board_screen/ui_view_board.h"
#include "economy/levels/level_controller.h"
#include "economy/rewards/reward_controller.h"
#include "economy/top_bar/move_to_ui.h"
#include "engine/data/random.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/records/merge_type.h"
#include "foundation/scenes/scene_controller.h"
#include "home/album/ui_view_album.h"
#include "home/daydream/daydream_set.h"
#include "online/analytics/analytics.h"

namespace nest {

namespace {
constexpr int kTopWeight = 100;
constexpr int kWeightStep = 30;
constexpr float kRewardFlightSeconds = 1.0f;
constexpr const char* kRewardSource = "Daydream";
}  // namespace

void DayDreamController::Initialize() {
    if (Puzzles.empty()) Puzzles = daydream_data::Main(GetApp());
}

// Place 3 gives 100 - 90 = 10; place 4 would give -20 and is raised to 1, so late puzzles can
// still be drawn and the running totals in the draws keep rising.
int DayDreamController::Weight(int place) {
    return std::clamp(kTopWeight - kWeightStep * place, 1, kTopWeight);
}

void DayDreamController::UnlockDaydream() {
    SaveData()->Unlocked = true;
    SaveData()->SaveLocal();
    if (UIViewAlbum* album = UIViewAlbum::Instance()) album->RefreshDaydream(true);
}

// A new record is saved at once, so even a query such as AllPuzzlesComplete can write the save.
PuzzleSaveData& DayDreamController::GetProgress(int id) {
    DayDreamSaveData& save = *SaveData();
    if (PuzzleSaveData* found = save.GetProgress(id)) return *found;
    save.Progress.push_back(PuzzleSaveData{.Id = id});
    save.SaveLocal();
    return save.Progress.back();
}

bool DayDreamController::AllPuzzlesComplete() {
    int complete = 0;
    for (const DayDreamData& puzzle : Puzzles)
        if (GetProgress(puzzle.Id).IsCompleted) ++complete;
    // An empty list gives 0 >= 0, so a grant with no puzzle named stops here and DrawIncomplete is
    // not asked to pick from nothing.
    return complete >= static_cast<int>(Puzzles.size());
}

int DayDreamController::DrawnPuzzles() const {
    const int all = static_cast<int>(Puzzles.size());
    return LevelController::GetAge() <= daydream_data::kEarlyAge ? std::min(daydream_data::kEarlyPuzzles, all)
                                                                 : all;
}

// Walks the running total until it passes r. With six puzzles the weights sum to 222; r = 180 goes
// past 100 and 170 and stops at 210, which is place 2. Completed puzzles are not left out, so the
// caller has to redraw.
int DayDreamController::GetRandomPuzzle() {
    const int count = DrawnPuzzles();
    int sum = 0;
    for (int i = 0; i < count; ++i) sum += Weight(i);
    const float r = GetApp().GetRandom().Range(0.0f, static_cast<float>(sum));
    int total = 0;
    for (int i = 0; i < count; ++i) {
        total += Weight(i);
        if (static_cast<float>(total) > r) return i;
    }
    return 0;
}

// Needs at least one incomplete puzzle, since `open.front()` is undefined on an empty list;
// GivePuzzlePiece checks that first. With only places 2 and 3 open the sum is 40 + 10 = 50, and r
// = 45 picks place 3.
int DayDreamController::DrawIncomplete() {
    std::vector<int> open;
    int sum = 0;
    for (int i = 0; i < static_cast<int>(Puzzles.size()); ++i)
        if (!GetProgress(i).IsCompleted) {
            open.push_back(i);
            sum += Weight(i);
        }
    const float r = GetApp().GetRandom().Range(0.0f, static_cast<float>(sum));
    int total = 0;
    for (int i : open) {
        total += Weight(i);
        if (static_cast<float>(total) > r) return i;
    }
    return open.front();
}

void DayDreamController::GivePuzzlePiece(const std::string& source, int puzzleId, int pieceId) {
    if (puzzleId < 0) {
        if (AllPuzzlesComplete()) {
            LogWarning("All Puzzles Complete");
            return;
        }
        // The redraw loop below can end only if a puzzle within the draw's reach is still
        // incomplete. When those are all done but later ones are open, DrawIncomplete takes over.
        bool reachable = false;
        for (int i = 0; i < DrawnPuzzles(); ++i) reachable = reachable || !GetProgress(i).IsCompleted;
        if (reachable) {
            do puzzleId = GetRandomPuzzle();
            while (GetProgress(puzzleId).IsCompleted);
        } else {
            puzzleId = DrawIncomplete();
        }
    }
    if (puzzleId >= static_cast<int>(Puzzles.size())) {
        LogWarning("There is no daydream puzzle {}", puzzleId);
        return;
    }
    PuzzleSaveData& progress = GetProgress(puzzleId);
    if (progress.IsCompleted) {
        LogWarning("Puzzle is completed");
        return;
    }
    const int size = Puzzles[static_cast<std::size_t>(puzzleId)].Size;
    auto owned = [&progress](int piece) {
        return std::find(progress.UnlockedPieces.begin(), progress.UnlockedPieces.end(), piece) !=
               progress.UnlockedPieces.end();
    };
    if (pieceId < 0) {
        // Drawn from the missing pieces, which is the same as redrawing until one is missing.
        std::vector<int> missing;
        for (int piece = 0; piece < size; ++piece)
            if (!owned(piece)) missing.push_back(piece);
        if (missing.empty()) {
            LogWarning("Puzzle is completed");
            return;
        }
        pieceId = GetApp().GetRandom().Pick(missing);
    }
    if (owned(pieceId)) {
        LogWarning("Already has puzzle piece for the puzzle");
    } else {
        progress.UnlockedPieces.push_back(pieceId);
        progress.NewPieces.push_back(pieceId);
        // Counted after the push: the sixth piece of a size 6 puzzle completes it, and later
        // grants for that puzzle stop at the check above.
        if (static_cast<int>(progress.UnlockedPieces.size()) >= size) progress.IsCompleted = true;
    }
    // A piece already owned also gets this far: its record is unchanged, but it is still logged
    // and the event still raised.
    Analytics::DDNA_LogEvent_itemActioned(source, fmt::format("daydream_{}_{}", puzzleId, pieceId),
                                          "puzzle_piece", "daydream", 1);
    SaveData()->SaveLocal();
    if (UIViewAlbum* album = UIViewAlbum::Instance()) album->ShowNotification();
    OnGetPuzzlePiece(puzzleId, pieceId);
}

void DayDreamController::OpenDaydream(int id, PuzzleSaveData& progress) {
    if (id < 0 || id >= static_cast<int>(Puzzles.size())) return;
    const DayDreamData& puzzle = Puzzles[static_cast<std::size_t>(id)];
    // Stored as a copy, so it does not depend on `Puzzles` staying as it is.
    CurrentVisitedPuzzle = puzzle;
    SceneController::Instance().SetScene(GameScenes::Daydream);
    if (DaydreamSet) DaydreamSet->SetupPuzzle(puzzle, progress, puzzle.Size);
    OnGoToPuzzleSet(id);
}

void DayDreamController::GiveReward(const DayDreamData& puzzle, Image* image) {
    // Paid before the views are checked, so a missing image, board or home view costs only the
    // flight of the icon.
    RewardController::Instance().GiveReward(MergeType::Energy, puzzle.RewardLevel, "", kRewardSource);
    UIViewBoard* board = UIViewBoard::Instance();
    const UIViewHome* home = UIViewHome::Instance();
    if (!image || !board || !home) return;
    const auto* rect = image->GetObject().GetComponent<RectTransform>();
    if (MoveToUI* icon = board->CreateMoveToUI())
        icon->BoardSprite(image->GetSprite().name, glm::vec3(rect->CanvasCenter(), 0),
                          home->GetBoardButtonPos(), kRewardFlightSeconds, nullptr);
}

}  // namespace nest
