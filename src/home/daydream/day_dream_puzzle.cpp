/*
 * Runs the celebration of a finished puzzle and clears up when its holder is hidden. Complete,
 * called by the last piece as it lands, logs the finished puzzle and starts Wave, which bobs the
 * pieces group by group and then swells the holder once, with effect, haptics and sound at the
 * end. OnDisable stops all of this at any point and leaves the holder and its pieces at rest.
 */
#include "home/daydream/day_dream_puzzle.h"

#include <string>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/presentation/object_pooler.h"
#include "foundation/scenes/scene_controller.h"
#include "home/daydream/day_dream_controller.h"
#include "home/daydream/day_dream_piece_data.h"
#include "online/analytics/analytics.h"
#include "services/haptics/haptics.h"
#include "services/services.h"

namespace nest {

namespace {
constexpr float kWaveStep = 0.1f;
constexpr float kBobHeight = 0.05f;
constexpr float kBobSeconds = 0.15f;
// Counted from the start of the last group's bob, which takes 0.3 s up and down, so the pieces are
// at rest 0.05 s before the swell begins.
constexpr float kSwellAfter = 0.35f;
constexpr float kSwellScale = 1.1f;
constexpr float kSwellSeconds = 0.15f;
constexpr const char* kCompleteEffect = "DaydreamPuzzleComplete";
}  // namespace

std::vector<DayDreamPieceData*> DayDreamPuzzle::Pieces() const {
    std::vector<DayDreamPieceData*> pieces;
    for (Object* child : GetObject().Children())
        if (auto* piece = child->GetComponent<DayDreamPieceData>()) pieces.push_back(piece);
    return pieces;
}

// Sizes 6, 12 and 20 thus take 3, 4 and 5 steps. The result is never zero, which the loop in Wave
// needs to advance.
int DayDreamPuzzle::WaveGroup(int pieces) {
    return pieces >= 20 ? 4 : pieces >= 12 ? 3 : 2;
}

// Without a controller or a visited puzzle only the log entry is skipped; the wave still plays.
void DayDreamPuzzle::Complete() {
    if (DayDreamController* controller = DayDreamController::Registered())
        if (const auto& puzzle = controller->CurrentVisitedPuzzle)
            Analytics::DDNA_LogEvent_missionCompleted(false, "DaydreamPuzzle", puzzle->Name,
                                                      std::to_string(puzzle->Id));
    StartRoutine(Wave());
}

Routine<> DayDreamPuzzle::Wave() {
    Tweens& tweens = GetApp().GetTweens();
    const std::vector<DayDreamPieceData*> pieces = Pieces();
    const int group = WaveGroup(static_cast<int>(pieces.size()));
    // Groups overlap, as a bob outlasts the step between them. Six pieces start in pairs at 0, 0.1
    // and 0.2 s, and the swell follows at 0.55 s.
    for (std::size_t first = 0; first < pieces.size(); first += group) {
        for (std::size_t i = first; i < first + group && i < pieces.size(); ++i) {
            const Handle<Object> piece(&pieces[i]->GetObject());
            // The bob is measured from the piece's place, not from where it is now, so it ends
            // exactly at rest height.
            const float rest = pieces[i]->PlacePosition.y;
            auto bob = tweens.Sequence();
            bob.Append(tweens.LocalMoveY(piece, rest + kBobHeight, kBobSeconds))
                .Append(tweens.LocalMoveY(piece, rest, kBobSeconds))
                .SetTarget(*piece);
        }
        co_await Seconds(kWaveStep);
    }
    // The loop has already waited one step after the last group, so that step is taken off here.
    co_await Seconds(kSwellAfter - kWaveStep);
    const Handle<Object> self(&GetObject());
    auto swell = tweens.Sequence();
    swell.Append(tweens.Scale(self, kSwellScale, kSwellSeconds))
        .Append(tweens.Scale(self, 1.0f, kSwellSeconds))
        .AppendCallback([this] {
            if (ObjectPooler* pool = SceneController::Instance().ObjectPool.Get())
                pool->SpawnFromPool(kCompleteEffect, GetTransform().Position());
            // Straight to the motor, past the vibration setting.
            GetServices().GetHaptics().Play(HapticPattern::LightImpact);
            SoundController::Instance().PlaySound(SoundType::YouWin);
        })
        .SetTarget(GetObject());
}

void DayDreamPuzzle::OnDisable() {
    // The routine goes first so that it can start no further bobs once the tweens are killed. The
    // scale is then reset by hand, since a swell cut short would leave the holder enlarged.
    StopAllRoutines();
    GetApp().GetTweens().KillTarget(GetObject());
    GetTransform().localScale = glm::vec3(1);
    for (DayDreamPieceData* piece : Pieces()) piece->StopAndRestore();
}

}  // namespace nest
