/*
 * Runs a generator on the board: it turns charges into pieces, refills them over time and handles
 * what happens when they run out. Appearing on the board loads the design settings, starts or
 * resumes the saved countdown and, for event generators, attaches a feed display. Taps, timer
 * expiries, feeds and videos then either add charges or go through `Use`, which spawns a piece,
 * takes a charge and may remove the generator. The saved record holds the charges and the end of
 * the current period, while `InRefillState` decides whether a tap produces. Removal stops timers
 * and routines, because the object is pooled and lives again.
 */
#include "board/generators/generator_piece.h"

#include <algorithm>
#include <cmath>

#include "board/board_screen/ui_view_board.h"
#include "board/chests/treasure_data.h"
#include "board/feeding/gen_item_refill.h"
#include "board/generators/generator_data.h"
#include "board/grid/background_tile.h"
#include "board/grid/board.h"
#include "board/merge/merge_piece_controller.h"
#include "board/merge/piece_data.h"
#include "economy/daily_missions/ui_view_daily_mission.h"
#include "economy/energy/energy_manager.h"
#include "engine/core/transform.h"
#include "engine/data/numbers.h"
#include "engine/render/sprite_renderer.h"
#include "events/controller/events_controller.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/presentation/anim_mgr.h"
#include "foundation/presentation/object_pooler.h"
#include "foundation/records/save_piece_data.h"
#include "foundation/scenes/scene_controller.h"
#include "foundation/timing/time_tracker.h"
#include "foundation/timing/timer.h"
#include "online/clock/network_time.h"
#include "tutorials/controller/tutorial_controller.h"

namespace nest {

namespace {

constexpr float kFirstProductionDelay = 0.3f;
constexpr float kProductionSpacing = 0.05f;
constexpr float kSparkAfterRefill = 0.15f;
constexpr float kSparkAfterReward = 0.65f;
/// Once the board shows after a wait, the player gets a moment to see it before pieces drop.
constexpr float kShowBoardPause = 1.0f;
constexpr float kAnimDuration = 0.1f;
/// The video refill is halved on the event board.
constexpr float kEventBoardVideoShare = 0.5f;

void SpawnEffect(const char* tag, glm::vec3 position) {
    // The scene controller registers itself only when first asked for.
    SceneController& scenes = SceneController::Instance();
    // Without a pool the effect is simply skipped; the game state does not depend on it.
    if (scenes.ObjectPool) scenes.ObjectPool->SpawnFromPool(tag, position);
}

bool IsFeedingKind(MergeType type) {
    return type == MergeType::TokenGen || type == MergeType::SeasonalGen;
}

}  // namespace

bool GeneratorPiece::HasFeedRequest() const {
    return Data && IsFeedingKind(Data->Type);
}

// A locked generator loads its settings but gets no charges, timer or feed display here; those
// wait for an appearance with the lock gone.
void GeneratorPiece::OnShow() {
    BoardPiece::OnShow();
    onBoard_ = true;
    LoadGeneratorData();
    if (LockState == LockState::None && GeneratorData && MySaveData) {
        SavePieceData& record = *MySaveData;
        // An empty time stamp marks a generator that has never run: it gets its first charges and
        // a new period. Otherwise the saved charges and countdown are carried on.
        if (record.TimeStamp.empty()) {
            ShowSpark();
            record.Uses = GeneratorData->RefillIncrement;
            Save();
            SetupTimestamp();
            SetRefillState(false);
            if (GeneratorData->Mode == ProductionMode::EmptySpace)
                StartRoutine(FirstProduction(Handle<GeneratorPiece>(this)));
        } else {
            SetRefillState(record.Uses <= 0);
        }
        // Must follow the branch above, since the tracker reads the time stamp that a new
        // generator has only just received.
        SetupTimer();
        // One display per generator: an appearance after an unlock keeps the one it has.
        if (HasFeedRequest() && !(GenItemRefill && GenItemRefill->Gen == this)) {
            GenItemRefill.Reset();
            if (SceneController& scenes = SceneController::Instance(); scenes.ObjectPool) {
                // Before `::` the name means the class, elsewhere in this method the member handle
                // of the same name. That is why the template argument below needs the `nest::`
                // prefix.
                Handle<Object> display =
                    scenes.ObjectPool->SpawnFromPool(GenItemRefill::kPoolTag, GetTransform().Position());
                if (display) GenItemRefill = display->GetComponent<nest::GenItemRefill>();
            }
            if (GenItemRefill) GenItemRefill->Setup(*this, false);
        }
    }
    // Also reached by locked generators, whose animation and energy icon are switched off by this
    // call.
    SetRefillState(InRefillState);
    Board::Instance().AddRemoveGeneratorToAll(*this, true);
}

// The pointer is cleared first, so a missing table or a level outside `Info` leaves it null, which
// the other methods take as "not usable". It points into settings shared with other generators and
// is not owned.
void GeneratorPiece::LoadGeneratorData() {
    GeneratorData = nullptr;
    if (!Data || !Data->GeneratorSpawnDb || Level < 0 || Level >= static_cast<int>(Data->Info.size())) return;
    GeneratorData = &Data->GeneratorSpawnDb->GetData(Data->Info[Level].GeneratorDataId);
}

// The stamp is the end of the running period, not its start: with a period of 60 seconds it lies
// 60 seconds after the network time of the call.
void GeneratorPiece::SetupTimestamp() {
    if (!MySaveData || !GeneratorData) return;
    MySaveData->TimeStamp =
        Timer::AddSecondsTo(NetworkTime::Now().ToString(), GeneratorData->SecondsToRefill);
    Save();
}

// Expects `GeneratorData` and `MySaveData` to be set; `OnShow` checks both before calling.
void GeneratorPiece::SetupTimer() {
    if (TimeTracker) TimeTracker->KillTimer();
    TimeTracker.reset();
    // A generator that disappears with its last charge is not refilled by time. In `EmptySpace`
    // mode the timer is what produces the pieces, so it is needed even then.
    if (GeneratorData->DestroyOnMaxUses && GeneratorData->Mode != ProductionMode::EmptySpace) return;
    TimeTracker = std::make_unique<nest::TimeTracker>();
    // The handler is added before the stamp is checked, so an expiry found by that check has
    // someone to report to.
    TimeTracker->OnTimeExpired.Add(*this, [this](int periods) { HandleTimeExpire(periods); });
    TimeToRefill = GeneratorData->SecondsToRefill;
    TimeTracker->CheckTimePassed(MySaveData->TimeStamp, GeneratorData->SecondsToRefill);
}

void GeneratorPiece::HandleTimeExpire(int periods) {
    if (!GeneratorData) return;
    // The next period starts from now, before the passed ones are paid out.
    SetupTimestamp();
    if (GeneratorData->Mode != ProductionMode::EmptySpace) {
        RefillUses(static_cast<float>(periods));
        return;
    }
    int n = periods;
    // For 5 passed periods a cap of 3 gives 3, while a cap of 0 leaves all 5.
    if (GeneratorData->MaxToSpawnOnReturn > 0 && GeneratorData->MaxToSpawnOnReturn < periods)
        n = GeneratorData->MaxToSpawnOnReturn;
    AutoSpawnRoutine.Stop();
    // Runs on the scene controller, not on this object, so `OnRemoved` has to stop it through its
    // handle. Stopping the previous one first keeps a single production run pending.
    AutoSpawnRoutine = SceneController::Instance().StartRoutine(
        DelayAutoSpawn(Handle<GeneratorPiece>(this), GeneratorData->SurroundingSpaceCheck,
                       GeneratorData->SpawnMaxOnReturn, n));
}

// Adds `multiplier` times the refill increment. `GeneratorData` and `MySaveData` must be set, and
// `totalRefills` grows by one per call, however many periods it covers.
void GeneratorPiece::RefillUses(float multiplier) {
    SavePieceData& record = *MySaveData;
    // Charges above `MaxUses` are kept but not raised further. With `MaxUses` 10 and an increment
    // of 5, 7 charges become 10, and 12 stay 12.
    const int cap = std::max(GeneratorData->MaxUses, record.Uses);
    const int k = RoundHalfEven(static_cast<float>(GeneratorData->RefillIncrement) * multiplier);
    record.Uses = std::clamp(record.Uses + k, 0, cap);
    ++record.totalRefills;
    Save();
    SetRefillState(false);
}

void GeneratorPiece::SetRefillState(bool toggle) {
    // `EmptySpace` generators count as refilling whatever is asked, so a tap never makes them
    // produce and their ready animation stays off.
    InRefillState = toggle || (GeneratorData && GeneratorData->Mode == ProductionMode::EmptySpace);
    ToggleAnimation(LockState == LockState::None && !InRefillState);
}

void GeneratorPiece::ToggleAnimation(bool toggle) {
    const bool energy = GeneratorData && GeneratorData->Mode == ProductionMode::Energy;
    if (EnergyIcon) EnergyIcon->SetActive(toggle && energy);
    if (toggle)
        AnimMgr::Animate(GetObject(), AnimMgr::Anim::Generator, false, 1, kAnimDuration, 0);
    else
        AnimMgr::StopGenerator(GetObject());
}

void GeneratorPiece::OnEnable() {
    BoardPiece::OnEnable();
    // Put off to the end of the frame and then taken from `InRefillState`, so the animation
    // matches the state the piece has by then.
    StartRoutine(ReapplyAnimationAtEndOfFrame(Handle<GeneratorPiece>(this)));
}

// Produces only if the generator's tile is already the selected one; a tap on an unselected
// generator does nothing here beyond the base class's part.
void GeneratorPiece::OnClickBeforeSelected() {
    BoardPiece::OnClickBeforeSelected();
    Board& board = Board::Instance();
    if (!board.IAmSelected(MyTile.Get()) || LockState != LockState::None || !GeneratorData) return;
    if (!InRefillState) {
        // Leaves before `Use`, so a full board costs neither a charge nor energy.
        if (board.IsBoardFull(&GetTransform())) return;
        if (GeneratorData->Mode == ProductionMode::Free ||
            (GeneratorData->Mode == ProductionMode::Energy && EnergyManager::CanUse(1)))
            Use();
        return;
    }
    if (UIViewBoard* view = UIViewBoard::Instance())
        view->ShowMessage(Strings::Get("RECHARGING"), GetTransform().Position(), true);
    board.OnEmptyGeneratorTapped(*this);
}

// Spends one charge on one piece without checking that a charge is left. Returns false when the
// generator is not usable or has gone with this charge, so callers that loop must stop then.
bool GeneratorPiece::Use() {
    if (!onBoard_ || !GeneratorData || !MySaveData) return false;
    Board& board = Board::Instance();
    // On a full board the production is only counted and no charge is taken yet. One waiting
    // routine serves the whole count, so it is restarted rather than added to.
    if (GeneratorData->Mode == ProductionMode::EmptySpace && board.IsBoardFull(nullptr)) {
        ++QueuedUses;
        QueueUseRoutine.Stop();
        QueueUseRoutine = SceneController::Instance().StartRoutine(
            QueueUsesWaitForBoardSpace(Handle<GeneratorPiece>(this)));
        return true;
    }
    SpawnNewPiece();
    if (GeneratorData->Mode == ProductionMode::Energy) EnergyManager::Use(1);
    --MySaveData->Uses;
    ++PersistentData::Data()._generateItems;
    if (UIViewDailyMission::HomeHasButton()) UIViewDailyMission::CheckMissionCompletion(false);
    SaveManager::Save(false, false);
    // Comes last because it may remove the generator, after which the record must not be touched.
    // An `EmptySpace` generator that is not destroyed just goes on below zero charges.
    if (MySaveData->Uses <= 0) HandleOutOfUses();
    return onBoard_;
}

void GeneratorPiece::SpawnNewPiece() {
    TutorialController* tutorials = TutorialController::Registered();
    // A table set by the tutorial replaces the generator's own, and its pieces are not reported to
    // the board as generator spawns.
    nest::GeneratorData* forced = tutorials ? tutorials->NextForcedSpawnGeneratorData : nullptr;
    const GeneratorSpawnData entry = forced ? forced->GetData() : GeneratorData->GetData();
    Board& board = Board::Instance();
    board.SpawnPiece(entry.Type, entry.Level, entry.Locked, *MyTile, nullptr, -1, "", true);
    if (!forced) board.OnSpawnFromGenerator(entry.Type, entry.Level);
    if (SoundController* sound = SoundController::Registered())
        sound->PlaySound(SoundType::GeneratorSpawn, 0);
    AnimMgr::Animate(GetObject(), AnimMgr::Anim::GeneratorSpawn, true, 1, kAnimDuration, 0);
}

void GeneratorPiece::HandleOutOfUses() {
    // Bound before `Remove`, which can clear the member pointer; the settings themselves outlive
    // the piece. The tile handle below is copied early for the same reason.
    const nest::GeneratorData& data = *GeneratorData;
    Board& board = Board::Instance();
    if (data.DestroyOnMaxUses) {
        Handle<BackgroundTile> tile = MyTile;
        if (HasFeedRequest()) {
            // The request belonged to this generator; the next one draws its own.
            EventsController::EventSaveData().RefillSave.RequestedLevel = 0;
            EventsController::EventSaveData().SaveLocal();
        }
        SpawnEffect("Cloud", GetTransform().Position());
        Remove();
        board.ClearCurrentSelected();
        if (data.GiveItemOnMaxUses && tile) {
            // The fixed piece is the default; a chance table, when set, replaces both its kind and
            // its level.
            MergeType type = data.OnDestoryItem.RequestedType;
            int level = data.OnDestoryItem.RequestedLevel;
            if (data.OnDestoryItemChance) {
                const GeneratorSpawnData left = data.OnDestoryItemChance->GetSpawn(0);
                type = left.Type;
                level = left.Level;
            }
            board.SpawnPiece(type, level, LockState::None, *tile, nullptr, -1, "", true);
        }
    } else if (data.Mode != ProductionMode::EmptySpace) {
        SetRefillState(true);
        board.OnGeneratorIsEmpty(*this);
    }
}

// Starts a new period and then refills, or produces once in `EmptySpace` mode, where `multiplier`
// has no effect. False means that the generator was not usable or is gone.
bool GeneratorPiece::SpeedUp(float multiplier) {
    if (!onBoard_ || !GeneratorData || !MySaveData) return false;
    SetupTimestamp();
    if (TimeTracker) TimeTracker->CheckTimePassed(MySaveData->TimeStamp, TimeToRefill);
    if (GeneratorData->Mode == ProductionMode::EmptySpace) {
        // Done before `Use`, because that may remove the generator, and a new request must not be
        // set up for one that has left.
        RefreshGenItemRefill();
        SetRefillState(true);
        if (!Use()) return false;
    } else {
        RefillUses(multiplier);
        DelaySpark(kSparkAfterRefill);
    }
    Board::Instance().OnEmptyGeneratorSpedUp(*this);
    return true;
}

bool GeneratorPiece::RefillRV() {
    if (!onBoard_ || !GeneratorData || !MySaveData) return false;
    // Read before `Use`, since the piece may be removed by then.
    const bool seasonal = Data && Data->Type == MergeType::SeasonalGen;
    bool stays = true;
    if (GeneratorData->Mode == ProductionMode::EmptySpace) {
        SaveManager::IncreaseFreeSpaceRVWatched(1);
        SetRefillState(true);
        // With fewer than 2 charges a destroyable generator is about to vanish, so there would be
        // nothing to select again.
        if (!(MySaveData->Uses < 2 && GeneratorData->DestroyOnMaxUses))
            StartRoutine(ReselectAtEndOfFrame(Handle<GeneratorPiece>(this)));
        stays = Use();
        if (stays) RefreshGenItemRefill();
    } else {
        int n = MergePieceController::Instance().GeneratorRVRefill;
        // An odd refill ends on a half and goes to the even neighbour: 5 becomes 2.5 and then 2.
        if (SaveManager::IsEventBoard()) n = RoundHalfEven(static_cast<float>(n) * kEventBoardVideoShare);
        // A video tops up to a fresh generator's charges; it never takes any away.
        const int uses = MySaveData->Uses;
        // With an increment of 10 and a video worth 5, 3 charges become 8, 8 become 10, and 12
        // stay 12.
        MySaveData->Uses = std::max(uses, std::clamp(uses + n, 0, GeneratorData->RefillIncrement));
        SetRefillState(false);
        DelaySpark(kSparkAfterRefill);
    }
    if (seasonal) SaveManager::IncreaseFreeSpaceRVWatched(1);
    SaveManager::Save(false, false);
    return stays;
}

bool GeneratorPiece::Supercharge(float multi) {
    if (!onBoard_ || !GeneratorData || !MySaveData) return false;
    float m = multi;
    // A generator that is destroyed when empty cannot produce more than it has left: with 2
    // charges and `multi` 3, `m` is 2.
    if (static_cast<float>(MySaveData->Uses) <= multi && GeneratorData->DestroyOnMaxUses)
        m = static_cast<float>(MySaveData->Uses);
    switch (GeneratorData->Mode) {
        case ProductionMode::EmptySpace: {
            // Fractions count as a whole production, so 2.5 gives 3; zero or less gives none.
            const int count = m > 0 ? static_cast<int>(std::ceil(m)) : 0;
            for (int i = 0; i < count; ++i)
                if (!Use()) return false;
            RefreshGenItemRefill();
            break;
        }
        case ProductionMode::Energy:
            // Sets the charges instead of adding to them and may exceed `MaxUses`: `m` 2 with
            // `MaxUses` 10 gives 20. `RefillUses` leaves such a surplus alone.
            MySaveData->Uses = RoundHalfEven(m * static_cast<float>(GeneratorData->MaxUses));
            Save();
            SetRefillState(false);
            DelaySpark(kSparkAfterRefill);
            break;
        case ProductionMode::Free:
            break;
    }
    return true;
}

int GeneratorPiece::GetTotalUses() const {
    return MySaveData ? MySaveData->totalRefills : 0;
}

// Clearing the stored level first makes `Setup` draw a new request instead of restoring the old
// one.
void GeneratorPiece::RefreshGenItemRefill() {
    if (!HasFeedRequest()) return;
    EventsController::EventSaveData().RefillSave.RequestedLevel = 0;
    if (GenItemRefill) GenItemRefill->Setup(*this, true);
}

float GeneratorPiece::RefillSecondsLeft() const {
    if (!TimeTracker || !TimeTracker->IsCounting()) return 0;
    return static_cast<float>(TimeTracker->SecondsToNext());
}

void GeneratorPiece::Update() {
    if (!Clock) return;
    const bool counting = TimeTracker && TimeTracker->IsCounting() && LockState != LockState::Bubble;
    const bool show = counting && MySaveData && GeneratorData &&
                      (MySaveData->Uses <= 0 || GeneratorData->Mode == ProductionMode::EmptySpace);
    // The object is switched only when the wanted state differs, as this runs every frame.
    if (Clock->ActiveSelf() != show) Clock->SetActive(show);
    if (!show || !ClockFill || TimeToRefill <= 0) return;
    // After a restart the first countdown is shorter than a period; measured against the whole
    // period, the arc goes on from where it stood.
    const float ratio = 1.0f - static_cast<float>(TimeTracker->SecondsToNext()) / TimeToRefill;
    ClockFill->radialFill = std::clamp(ratio, 0.0f, 1.0f);
}

// While a delayed spark is pending the immediate one is dropped, so a new generator does not flash
// twice.
void GeneratorPiece::ShowSpark() {
    if (AddToBoardSparkDelay.Running()) return;
    SpawnEffect("GeneratorSpark", GetTransform().Position());
}

void GeneratorPiece::DelaySpark(float seconds) {
    AddToBoardSparkDelay.Stop();
    AddToBoardSparkDelay = StartRoutine(SparkAfter(Handle<GeneratorPiece>(this), seconds));
}

void GeneratorPiece::OnAddedFromReward() {
    BoardPiece::OnAddedFromReward();
    DelaySpark(kSparkAfterReward);
    SetRefillState(InRefillState);
}

// An unlocked generator compares its saved stamp with the clock when focus returns, which catches
// periods that ended meanwhile.
void GeneratorPiece::OnFocus(bool focus) {
    if (LockState != LockState::None) {
        BoardPiece::OnFocus(focus);
        return;
    }
    if (focus && TimeTracker && MySaveData) TimeTracker->CheckTimePassed(MySaveData->TimeStamp, TimeToRefill);
}

void GeneratorPiece::OnRemoved() {
    // Nothing of this life may reach the next one: the pooled object is handed out again.
    if (TimeTracker) TimeTracker->KillTimer();
    TimeTracker.reset();
    if (GenItemRefill) GenItemRefill->OnRemoved();
    GenItemRefill.Reset();
    AutoSpawnRoutine.Stop();
    QueuedUses = 0;
    QueueUseRoutine.Stop();
    AddToBoardSparkDelay.Stop();
    StopAllRoutines();
    // Done while the piece still has its data; the fields are cleared and the base class is called
    // afterwards. With no board registered the step is skipped.
    if (Board* board = Board::Registered()) board->AddRemoveGeneratorToAll(*this, false);
    if (Clock) Clock->SetActive(false);
    if (EnergyIcon) EnergyIcon->SetActive(false);
    onBoard_ = false;
    InRefillState = false;
    TimeToRefill = 0;
    GeneratorData = nullptr;
    BoardPiece::OnRemoved();
}

void GeneratorPiece::Save() {
    SaveManager::Save(false, false);
}

// Carries out an expiry's production once the board scene shows. It holds a handle, not `this`,
// and tests it again after waiting, because the generator may be gone by then.
Routine<> GeneratorPiece::DelayAutoSpawn(Handle<GeneratorPiece> gen, bool findSurrounding, bool spawnMax,
                                         int max) {
    co_await EndOfFrame();
    bool waited = false;
    while (SceneController::Instance().CurrentGameScene != GameScenes::Board) {
        waited = true;
        co_await NextFrame();
    }
    if (waited) co_await Seconds(kShowBoardPause);
    if (!gen || !gen->OnBoard()) co_return;
    if (findSurrounding) {
        const BackgroundTile& tile = *gen->MyTile;
        // Makes at most one piece, none when no neighbouring tile is free, and leaves the feed
        // request as it is.
        if (Board::Instance().FindSurroundingTile(tile.Row, tile.Column)) gen->Use();
        co_return;
    }
    const int count = spawnMax ? max : 1;
    for (int i = 0; i < count; ++i) {
        // The pause goes between pieces: 3 of them start at 0, 0.05 and 0.1 seconds.
        if (i > 0) co_await Seconds(kProductionSpacing);
        if (!gen || !gen->Use()) co_return;
    }
    // The handle needs no new test: nothing has waited since the last successful check.
    gen->RefreshGenItemRefill();
}

Routine<> GeneratorPiece::QueueUsesWaitForBoardSpace(Handle<GeneratorPiece> gen) {
    co_await While([] { return Board::Instance().IsBoardFull(nullptr); });
    while (gen && gen->QueuedUses > 0) {
        // Taken off the count before the attempt. If the board has filled up again, `Use` adds it
        // back and starts a new wait, so no production is lost.
        --gen->QueuedUses;
        if (!gen->Use()) co_return;
        co_await Seconds(kProductionSpacing);
    }
}

Routine<> GeneratorPiece::FirstProduction(Handle<GeneratorPiece> gen) {
    co_await Seconds(kFirstProductionDelay);
    if (gen) gen->Use();
}

Routine<> GeneratorPiece::SparkAfter(Handle<GeneratorPiece> gen, float seconds) {
    co_await Seconds(seconds);
    if (!gen) co_return;
    // Must be cleared before the call, or `ShowSpark` could take this very routine for a pending
    // spark and show nothing.
    gen->AddToBoardSparkDelay = {};
    gen->ShowSpark();
}

Routine<> GeneratorPiece::ReapplyAnimationAtEndOfFrame(Handle<GeneratorPiece> gen) {
    co_await EndOfFrame();
    // An object that is enabled but not yet on the board is left to `OnShow`, which sets the state
    // itself.
    if (gen && gen->onBoard_) gen->SetRefillState(gen->InRefillState);
}

Routine<> GeneratorPiece::ReselectAtEndOfFrame(Handle<GeneratorPiece> gen) {
    co_await EndOfFrame();
    if (gen && gen->onBoard_) Board::Instance().SelectBoardTile(gen->MyTile.Get(), true);
}

}  // namespace nest
