/*
 * Runs a chest from locked to empty. `StartUnlock` stores an end time in the save record and
 * starts a tracker; when that expires, or on a direct call, `UnlockTreasure` opens the chest and
 * fills the record's `Uses` with the table's total. From then on `Uses` counts down the items
 * left, one for each `Use`, and at zero the piece is removed. `OnShow` rebuilds the table pointer
 * and the timer from the record, and `OnRemoved` clears both for the pooled object's next life.
 */
#include "board/chests/treasure_piece.h"

#include <algorithm>

#include "board/chests/treasure_data.h"
#include "board/grid/background_tile.h"
#include "board/grid/board.h"
#include "board/grid/board_layout.h"
#include "board/merge/merge_piece_controller.h"
#include "board/merge/piece_data.h"
#include "economy/energy/energy_manager.h"
#include "engine/core/app.h"
#include "engine/core/transform.h"
#include "engine/data/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/clock.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/presentation/anim_mgr.h"
#include "foundation/presentation/object_pooler.h"
#include "foundation/records/save_piece_data.h"
#include "foundation/scenes/scene_controller.h"
#include "foundation/timing/time_tracker.h"
#include "foundation/timing/timer.h"
#include "online/clock/network_time.h"
#include "online/notifications/mobile_notifications.h"

namespace nest {

namespace {

constexpr float kAnimDuration = 0.1f;
constexpr float kPadlockSeconds = 0.5f;
constexpr float kPadlockFadeDelay = 0.1f;
/// The padlock swells to twice its size as it fades.
constexpr float kPadlockGrowth = 2.0f;
constexpr const char* kNotification = "treasure";

void SpawnEffect(const char* tag, glm::vec3 position) {
    // The scene controller registers itself only when first asked for.
    SceneController& scenes = SceneController::Instance();
    if (scenes.ObjectPool) scenes.ObjectPool->SpawnFromPool(tag, position);
}

/// Puts the padlock back as it rests on a locked chest, hidden.
void ResetPadlock(Object& padlock) {
    padlock.SetActive(false);
    padlock.GetTransform().localScale = {1, 1, 1};
    if (auto* sprite = padlock.GetComponent<SpriteRenderer>()) sprite->color = {1, 1, 1, 1};
}

}  // namespace

int TreasurePiece::TotalUses() const {
    return TreasureDataToUse ? TreasureDataToUse->TotalUses : 0;
}

// True only strictly between empty and full: with a total of 5, `Uses` of 1 to 4 count as used,
// while 5 is an opened chest that has given nothing yet.
bool TreasurePiece::HasBeenUsed() const {
    if (LockState != LockState::None || !MySaveData) return false;
    return MySaveData->Uses > 0 && MySaveData->Uses < TotalUses();
}

float TreasurePiece::UnlockSecondsLeft() const {
    if (!TimeTracker || !TimeTracker->IsCounting()) return 0;
    return static_cast<float>(TimeTracker->SecondsToNext());
}

void TreasurePiece::OnShow() {
    BoardPiece::OnShow();
    ApplyIdleDisplay();
    LoadTreasureData();
    if (TreasureDataToUse && MySaveData && !MySaveData->TimeStamp.empty() &&
        LockState == LockState::TimeLocked) {
        // The slot is taken before the timer is set up, because an unlock time that has already
        // passed can open the chest inside `SetupTimer`, and `UnlockTreasure` frees the slot only
        // if this chest holds it.
        MergePieceController::Instance().SetTreasureUnlock(this);
        SetupTimer();
    }
    // Tested last, since the base call, the table and the timer above settle the lock state and
    // the total it depends on.
    if (HasBeenUsed()) ShowOpenPicture();
}

void TreasurePiece::ShowOpenPicture() {
    if (!ItemIcon) return;
    ItemIcon->SetSprite(Info().TreasureOpenSprite);
    ItemIcon->sortingOrder = PieceIconOrder(ItemIcon->sprite);
}

// Leaves the pointer null when the piece has no data or no database, so users of the table test it
// first. A tutorial chest finds its table by the piece's own `Tag`, other chests by the id in
// their level's info.
void TreasurePiece::LoadTreasureData() {
    TreasureDataToUse = nullptr;
    if (!Data) return;
    if (!Data->TreasureSpawnDb) {
        LogError("Missing treasure spawn database : {}", MergeTypeName(Data->Type));
        return;
    }
    if (Data->Type == MergeType::TreasureTutorial)
        TreasureDataToUse = &Data->TreasureSpawnDb->GetData(Tag, true);
    else
        TreasureDataToUse = &Data->TreasureSpawnDb->GetData(Info().TreasureDataId, false);
}

void TreasurePiece::ApplyIdleDisplay() {
    if (LockState == LockState::None)
        AnimMgr::Animate(GetObject(), AnimMgr::Anim::Generator, false, 1, kAnimDuration, 0);
    else
        AnimMgr::StopGenerator(GetObject());
    if (EnergyIcon) EnergyIcon->SetActive(false);
    // While the unlock animation runs the padlock belongs to it. Hiding the icon here would cut
    // the animation off.
    if (LockIcon && !UnlockRoutine.Running()) LockIcon->SetActive(LockState == LockState::TimeLocked);
}

// Callers must have checked the table and the save record. They must also expect the chest to be
// open on return, when the time has already run out.
void TreasurePiece::SetupTimer() {
    if (TimeTracker) TimeTracker->KillTimer();
    TimeTracker = std::make_unique<nest::TimeTracker>();
    // Added before `CheckTimePassed`, so that an expiry found during that call is heard.
    TimeTracker->OnTimeExpired.Add(*this, [this](int) { UnlockTreasure(); });
    TimeToUnlock = static_cast<float>(TreasureDataToUse->SecondsToUnlock);
    TimeTracker->CheckTimePassed(MySaveData->TimeStamp, TimeToUnlock);
}

void TreasurePiece::OnAddedFromReward() {
    if (!TreasureDataToUse) LoadTreasureData();
    if (!TreasureDataToUse || !MySaveData) return;
    // A chest with a time to wait and no stamp arrives locked. Any other arrives open and full,
    // for example one whose table has an unlock time of 0.
    nest::LockState newState = LockState::None;
    if (MySaveData->TimeStamp.empty() && TreasureDataToUse->SecondsToUnlock > 0)
        newState = LockState::TimeLocked;
    else
        MySaveData->Uses = TotalUses();
    UnlockPiece(newState);
    ApplyIdleDisplay();
}

void TreasurePiece::OnAddedFromStorage() {
    // `Uses` is filled only on opening, and a chest that falls to 0 is removed, so 0 in storage
    // means the chest was still locked. One with items left comes back open.
    const bool neverOpened = !MySaveData || MySaveData->Uses <= 0;
    UnlockPiece(neverOpened ? LockState::TimeLocked : LockState::None);
    Board::Instance().SelectBoardTile(MyTile.Get(), true);
}

void TreasurePiece::StartUnlock() {
    if (!TreasureDataToUse || !MySaveData || LockState != LockState::TimeLocked) return;
    const float seconds = static_cast<float>(TreasureDataToUse->SecondsToUnlock);
    // The stamp is the end of the wait, not its start: with 600 seconds it lies ten minutes ahead.
    // It is saved before the timer starts, so the wait can be resumed from the record.
    MySaveData->TimeStamp = Timer::AddSecondsTo(NetworkTime::Now().ToString(), seconds);
    // The chest's record lives in the save of the board in play, the event board's too.
    SaveManager::Save(false, false);
    SetupTimer();
    // A table without an unlock time opens the chest at once: there is nothing to wait for.
    if (LockState != LockState::TimeLocked) return;
    MergePieceController& merge = MergePieceController::Instance();
    merge.SetTreasureUnlock(this);
    Board::Instance().SelectBoardTile(MyTile.Get(), true);
    merge.OnTreasureStartUnlock(*this);
    MobileNotifications::Instance().SetupDeviceNotification(
        Strings::Get("TREASURE_UNCLOCKED"), Strings::Get("PICK_UP_REWARDS"),
        App::Current().GetClock().LocalNow().AddSeconds(seconds), kNotification);
}

void TreasurePiece::UnlockTreasure() {
    UnlockRoutine.Stop();
    // Started before `UnlockPiece` and `ApplyIdleDisplay`, because the latter hides the padlock
    // unless this routine is already running.
    if (LockIcon) UnlockRoutine = SceneController::Instance().StartRoutine(UnlockAnimation(this, LockIcon));
    UnlockPiece(LockState::None);
    if (TimeTracker) TimeTracker->KillTimer();
    TimeTracker.reset();
    if (MySaveData) {
        // An empty stamp keeps `OnShow` from starting the timer again, and the full count makes
        // the first `Use` give item number 1.
        MySaveData->TimeStamp.clear();
        MySaveData->Uses = TotalUses();
    }
    MergePieceController& merge = MergePieceController::Instance();
    // Only the chest that holds the slot frees it: a gem skip of another chest leaves it be.
    if (merge.TreasureUnlock == this) merge.SetTreasureUnlock(nullptr);
    Board& board = Board::Instance();
    // Selects again only if this tile is the selected one, so a chest that opens while the player
    // is busy elsewhere does not take the selection.
    if (board.IAmSelected(MyTile.Get())) board.SelectBoardTile(MyTile.Get(), true);
    merge.OnTreasureEndUnlock(*this);
    ApplyIdleDisplay();
    SavePieceUpdate();
}

void TreasurePiece::OnClickBeforeSelected() {
    BoardPiece::OnClickBeforeSelected();
    Board& board = Board::Instance();
    // The tile must already be selected, so the tap that first selects the chest gives nothing.
    if (!board.IAmSelected(MyTile.Get()) || LockState != LockState::None) return;
    if (!TreasureDataToUse) LoadTreasureData();
    if (!TreasureDataToUse || board.IsBoardFull(&GetTransform())) return;
    // Energy is only tested here and is spent in `Use`. A mode other than these two gives nothing
    // on a tap.
    if (TreasureDataToUse->Mode == ProductionMode::Free ||
        (TreasureDataToUse->Mode == ProductionMode::Energy && EnergyManager::CanUse(1)))
        Use();
}

void TreasurePiece::Use() {
    if (!TreasureDataToUse) LoadTreasureData();
    if (!TreasureDataToUse || !MySaveData) return;
    SavePieceData& record = *MySaveData;
    // Turns items left into items already given: with a total of 5 and 3 left, n is 2 and
    // `GetSpawn` decides item 3.
    int n = TotalUses() - record.Uses;
    if (n < 0) {
        record.Uses = 0;
        LogError("Treasure uses less than 0");
        n = 0;
    }
    const GeneratorSpawnData entry = TreasureDataToUse->GetSpawn(n);
    Board& board = Board::Instance();
    board.SpawnPiece(entry.Type, entry.Level, entry.Locked, *MyTile, nullptr, -1, "", true);
    if (TreasureDataToUse->Mode == ProductionMode::Energy) EnergyManager::Use(1);
    ShowOpenPicture();
    --record.Uses;
    SaveManager::Save(false, false);
    if (record.Uses <= 0) {
        SpawnEffect("Cloud", GetTransform().Position());
        Tag.clear();
        record.Tag.clear();
        Remove();
        board.ClearCurrentSelected();
        // Returns here so that the spawn animation is not started on a piece that has just been
        // removed.
        return;
    }
    AnimMgr::Animate(GetObject(), AnimMgr::Anim::GeneratorSpawn, true, 1, kAnimDuration, 0);
}

// Refuses a merge if either chest is partly emptied, since their remaining items differ from a
// full chest's. Locked chests and opened but full ones pass.
bool TreasurePiece::CanBeMerged(BoardPiece& mergeWith) {
    if (HasBeenUsed()) return false;
    auto* other = dynamic_cast<TreasurePiece*>(&mergeWith);
    return other && !other->HasBeenUsed();
}

void TreasurePiece::OnFocus(bool focus) {
    if (LockState != LockState::TimeLocked) {
        BoardPiece::OnFocus(focus);
        return;
    }
    if (focus && TimeTracker && MySaveData) {
        LogInfo("treasure time focus");
        // Measures against the stored end time again, so time spent out of focus counts towards
        // the unlock.
        TimeTracker->CheckTimePassed(MySaveData->TimeStamp, TimeToUnlock);
    }
}

void TreasurePiece::OnEnable() {
    BoardPiece::OnEnable();
    // An object enabled before it has been given its piece data has no state to display yet.
    if (Data) ApplyIdleDisplay();
}

void TreasurePiece::Update() {
    if (!Clock) return;
    const bool show = LockState == LockState::TimeLocked && TimeTracker && TimeTracker->IsCounting();
    if (Clock->ActiveSelf() != show) Clock->SetActive(show);
    if (!show || !ClockFill || TimeToUnlock <= 0) return;
    // The arc fills as time runs out: with 60 seconds in all and 15 left the ratio is 0.75. The
    // check above keeps a zero unlock time out of the division.
    const float ratio = 1.0f - static_cast<float>(TimeTracker->SecondsToNext()) / TimeToUnlock;
    ClockFill->radialFill = std::clamp(ratio, 0.0f, 1.0f);
}

void TreasurePiece::OnRemoved() {
    // Nothing of this life may reach the next one: the pooled object is handed out again.
    if (TimeTracker) TimeTracker->KillTimer();
    TimeTracker.reset();
    if (MergePieceController* merge = MergePieceController::Registered();
        merge && merge->TreasureUnlock == this) {
        // Done only for the chest in the slot, because the notification id is shared: removing
        // another chest must not cancel the reminder of the one still unlocking.
        merge->SetTreasureUnlock(nullptr);
        MobileNotifications::Instance().CancelNotification(kNotification);
    }
    UnlockRoutine.Stop();
    UnlockRoutine = {};
    // Stopping the routine can leave the padlock swollen and half faded, so its size and colour
    // are put back here.
    if (LockIcon) ResetPadlock(*LockIcon);
    if (Clock) Clock->SetActive(false);
    TreasureDataToUse = nullptr;
    TimeToUnlock = 0;
    // The base call comes last, after this class has let go of its timer, slot and routine.
    BoardPiece::OnRemoved();
}

// Takes handles because the chest or the padlock can go away between frames. The padlock is tested
// after each wait, the chest only at the end, so the padlock is restored even without its chest.
Routine<> TreasurePiece::UnlockAnimation(Handle<TreasurePiece> chest, Handle<Object> padlock) {
    padlock->SetActive(true);
    const glm::vec3 rest = padlock->GetTransform().localScale;
    auto* sprite = padlock->GetComponent<SpriteRenderer>();
    float elapsed = 0;
    while (elapsed < kPadlockSeconds) {
        co_await NextFrame();
        if (!padlock) co_return;
        elapsed += App::Current().GetClock().DeltaTime();
        const float t = std::min(elapsed / kPadlockSeconds, 1.0f);
        padlock->GetTransform().localScale = rest * (1 + (kPadlockGrowth - 1) * t);
        // The fade starts later than the growth but ends with it. At 0.25 seconds t is 0.5 and the
        // scale 1.5 times, while the fade is 0.15 / 0.4 = 0.375 and the alpha 0.625.
        const float fade =
            std::clamp((elapsed - kPadlockFadeDelay) / (kPadlockSeconds - kPadlockFadeDelay), 0.0f, 1.0f);
        if (sprite) sprite->color.a = 1 - fade;
    }
    if (chest) SpawnEffect("GeneratorSpark", chest->GetTransform().Position());
    ResetPadlock(*padlock);
    // Clearing the handle gives control of the padlock back to `ApplyIdleDisplay`.
    if (chest) chest->UnlockRoutine = {};
}

}  // namespace nest
