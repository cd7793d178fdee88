/*
 * Runs a board piece through one life in the pool: set-up, taps, lock states, the bubble timer,
 * dragging, merging and removal. `BeginLife` and `EndLife` bound that life, and `inLife_` tells a
 * live piece from one that waits for reuse. `LockState` decides what shows and whether the piece
 * moves, so a change to it needs `CheckLocked` afterwards. A drop goes from `OnEndDrag` through
 * `CheckTiles` to `SetNewTile`; a merge starts in `Upgrade`, and its routine removes both pieces
 * before the board spawns the next level. `MySaveData` mirrors the piece and is let go on removal.
 */
#include "board/pieces/board_piece.h"

#include <algorithm>
#include <limits>

#include "board/board_screen/ui_view_board.h"
#include "board/chests/treasure_piece.h"
#include "board/feeding/gen_item_refill.h"
#include "board/generators/generator_piece.h"
#include "board/grid/background_tile.h"
#include "board/grid/board.h"
#include "board/grid/board_layout.h"
#include "board/merge/merge_piece_controller.h"
#include "board/pieces/locked_visual_handler.h"
#include "board/pieces/object_click_drag.h"
#include "board/storage/storage_controller.h"
#include "board/storage/storage_tile.h"
#include "board/storage/ui_view_storage.h"
#include "economy/daily_missions/ui_view_daily_mission.h"
#include "economy/energy/energy_manager.h"
#include "economy/rewards/owed_rewards.h"
#include "economy/rewards/reward_controller.h"
#include "economy/tasks/task_controller.h"
#include "economy/top_bar/ui_view_top.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/data/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sequence_ref.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "events/flip/flip_event_controller.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/presentation/anim_mgr.h"
#include "foundation/presentation/object_pooler.h"
#include "foundation/records/save_piece_data.h"
#include "foundation/records/vacation_goal_prereq_data.h"
#include "foundation/scenes/scene_controller.h"
#include "foundation/timing/time_tracker.h"
#include "home/sets/set.h"
#include "home/vacation/vacation_upgrade_controller.h"
#include "online/clock/network_time.h"
#include "online/notifications/mobile_notifications.h"

namespace nest {

namespace {

// Measured from the dragged piece's position to the tiles' colliders; with none in reach, the
// piece goes back.
constexpr float kDropSearchRadius = 1.1f;
/// A mergeable target counts at this share of its distance, so that a drop between an equal piece
/// and an empty tile prefers the merge.
constexpr float kMergeDistanceFactor = 0.75f;
// Above the 0.5 threshold of `ChangeSaturationAmount`, so a webbed piece is drawn grey.
constexpr float kGreyWebbed = 0.9f;

Tweens& GetTweens() {
    return App::Current().GetTweens();
}

void SpawnEffect(const char* tag, glm::vec3 position) {
    // Effects are optional: without a scene controller, a pool or the tag, nothing is spawned.
    if (!SceneController::Registered()) return;
    if (ObjectPooler* pool = SceneController::Instance().ObjectPool.Get(); pool && pool->HasTag(tag))
        pool->SpawnFromPool(tag, position);
}

void ShowBoardMessage(const std::string& text, glm::vec3 position, bool world) {
    if (UIViewBoard* view = UIViewBoard::Instance()) view->ShowMessage(text, position, world);
}

/// The world point on the board's plane that shows at a canvas point of the board screen.
glm::vec3 CanvasToBoardWorld(glm::vec3 canvasPoint, glm::vec3 fallback) {
    // Goes from canvas to screen to world and keeps the depth of `fallback`. While a canvas, board
    // set or camera is missing, the caller gets `fallback` back and the piece starts from where it
    // is.
    Canvas* canvas = UIViewBoard::Canvas();
    if (!canvas || !SceneController::Registered() || !SceneController::Instance().BoardSet) return fallback;
    Camera* camera = SceneController::Instance().BoardSet->Camera.Get();
    if (!camera) return fallback;
    const glm::vec2 screen = canvas->CanvasToScreen(glm::vec2(canvasPoint));
    const glm::vec3 world = camera->ScreenToWorld(screen, 1.0f);
    return {world.x, world.y, fallback.z};
}

}  // namespace

BoardPiece::~BoardPiece() = default;

void BoardPiece::FitPicture(SpriteRenderer& renderer, float side) {
    const glm::vec2 size = renderer.sprite.size;
    if (size.x <= 0 || size.y <= 0) {
        renderer.size = {side, side};
        return;
    }
    const float scale = side / std::max(size.x, size.y);
    renderer.size = size * scale;
}

// Life in the pool.

void BoardPiece::Awake() {}

void BoardPiece::Start() {}

void BoardPiece::OnEnable() {
    // Every activation redraws, but a piece between two lives has nothing to show.
    if (inLife_) SetupVisuals();
}

void BoardPiece::OnDestroy() {
    pieceLife_.End();
}

// The object is reused, so whatever a former life may have changed is put back here: flags, links,
// timers, tint, ticks and click settings. A new member that holds state of one life needs its
// reset here too. Kind and level are blank afterwards and must be set before `SetupVisuals` can
// draw anything.
void BoardPiece::BeginLife() {
    inLife_ = true;
    hidden_ = false;
    busy_ = false;
    holdInPool_ = false;
    Data = nullptr;
    Level = 0;
    LockState = LockState::None;
    Tag.clear();
    MySaveData = nullptr;
    MyTile.Reset();
    ScannedTile.Reset();
    TimeTracker.reset();
    retiredTimer_.reset();
    if (LockedVisuals) LockedVisuals->Hide();
    LockedVisuals.Reset();
    Transform& transform = GetTransform();
    transform.localScale = glm::vec3(1.0f);
    transform.localRotation = glm::quat(1, 0, 0, 0);
    if (ItemIcon) {
        ItemIcon->color = glm::vec4(1.0f);
        ItemIcon->greyscale = false;
        ItemIcon->SetEnabled(true);
    }
    if (Shadow) Shadow->SetEnabled(true);
    if (TaskItemCheck) TaskItemCheck->SetActive(false);
    if (TaskItemCheck_Yellow) TaskItemCheck_Yellow->SetActive(false);
    if (ClickDrag) {
        ClickDrag->IgnoresClick = false;
        ClickDrag->IgnoresDrag = false;
        ClickDrag->LockMovement = false;
    }
    if (Collider) Collider->SetEnabled(true);
    Subscribe();
}

// `inLife_` goes down first, so that a later activation of the pooled object does not redraw it.
// `BeginLife` subscribes to the click events anew for the next life.
void BoardPiece::EndLife() {
    inLife_ = false;
    pieceLife_.Renew();
}

void BoardPiece::Subscribe() {
    if (!ClickDrag) return;
    ClickDrag->OnClicked.Add(*this, [this] { OnClick(); });
    ClickDrag->OnDragStart.Add(*this, [this] { OnStartDrag(); });
    ClickDrag->OnDragEnd.Add(*this, [this] { OnEndDrag(); });
    ClickDrag->OnDragCancelled.Add(*this, [this] { CancelDrag(); });
}

// Stops what could still act on the piece after its removal: moves, the drag scan, a pending
// bubble pop and the timer.
void BoardPiece::CancelRunning() {
    GetTweens().KillTarget(GetObject());
    if (ItemIcon) GetTweens().KillTarget(ItemIcon->GetObject());
    ReturnTween.Kill();
    JumpToPosTween.Kill();
    DragCheckRoutine.Stop();
    DelayBubblePopRoutine.Stop();
    RetireTimer();
    ScannedTile.Reset();
}

// Leaves `TimeTracker` empty, which is what allows `StartBubbleTimer` to make a new one. The
// retired timer stays until the next one is retired or a new life begins.
void BoardPiece::RetireTimer() {
    if (!TimeTracker) return;
    TimeTracker->KillTimer();
    // The timer may be raising right now: keep it alive until the call returns.
    retiredTimer_ = std::move(TimeTracker);
}

// The life ends before the board takes the object back, so the pool receives a piece that no
// longer counts as live. Without a board the object is just switched off.
void BoardPiece::ReturnToPoolNow() {
    holdInPool_ = false;
    EndLife();
    if (Board* board = Board::Registered())
        board->ReturnToPool(PoolType, GetObject(), false);
    else
        GetObject().SetActive(false);
}

// Taps.

void BoardPiece::OnClick() {
    if (UIController::IsPointerOverUIObject() && LockState != LockState::Reward) return;
    // The steps below may end this piece. The handle notices a destroyed piece and `inLife_` one
    // that went back to the pool, where the object still exists; both tests are needed.
    const Handle<BoardPiece> self(this);
    OnClickBeforeSelected();
    if (!self || !inLife_) return;  // a generator's tap may have used it up
    // Comes before the selection on purpose: collecting needs a tile that is already selected, so
    // the first tap selects and the second collects. The other way round, one tap would do both.
    TapToCollectCheck();
    if (!self || !inLife_ || !MyTile) return;
    Board& board = Board::Instance();
    board.SelectBoardTile(MyTile.Get(), true);
    if (LockState == LockState::Progress) board.SelectBoardTile(MyTile.Get(), false);
    const char* key = nullptr;
    if (LockState == LockState::Web || LockState == LockState::Blocked) key = "BLOCKED";
    if (LockState == LockState::Bubble) key = "bubble";
    if (LockState == LockState::TimeLocked) key = "LOCKED";
    if (key) ShowBoardMessage(Strings::Get(key), GetTransform().Position(), true);
    if (LockState != LockState::Blocked && LockState != LockState::Progress)
        AnimMgr::Animate(GetObject(), AnimMgr::Anim::BoardPieceSelect, false, 1.0f, 0.1f);
}

void BoardPiece::TapToCollectCheck() {
    if (LockState != LockState::None || !Data || !IsCollectable(Data->Type) || !MyTile) return;
    Board& board = Board::Instance();
    if (!board.IAmSelected(MyTile.Get())) return;
    const MergeType type = Data->Type;
    int amount = 0;
    int owed = 0;
    switch (type) {
        case MergeType::Coins:
        case MergeType::Gems:
            amount = MergePieceController::GetCurrencyCollectValue(Level, type == MergeType::Coins);
            break;
        case MergeType::Energy:
            amount = MergePieceController::GetEnergyCollectValue(Level);
            break;
        case MergeType::EventToken:
            // Tokens below the top level cannot be collected and have to be merged further; the
            // tap then goes on as a plain selection.
            if (Level < Data->MaxLevel) return;
            FlipEventController::AddTokenFromBoard();
            break;
        default:
            break;
    }
    // Owed before the removal's write, paid when the last icon lands: a cut-off flight still pays.
    const bool wallet = type == MergeType::Coins || type == MergeType::Gems || type == MergeType::Energy;
    // `owed` stays 0 for event tokens, which were added above, and for an amount of zero; no
    // payment is attached to the flight then.
    if (wallet && amount > 0) owed = OwedRewards::Owe(type, amount, "board", "");
    const glm::vec3 world = GetTransform().Position();
    const glm::vec3 start = UIViewBoard::Instance() ? UIViewBoard::Instance()->WorldToCanvas(world) : world;
    // Limits the picture, not the payment: an amount of 25 flies as 10 icons and an amount of 0 as
    // one, while the debt holds the full amount.
    const int icons = type == MergeType::EventToken ? 1 : std::clamp(amount, 1, 10);
    std::function<void()> onFinal;
    if (owed) onFinal = [owed] { OwedRewards::Pay(owed); };
    UIViewTop::ExplodeCurrency(start, icons, type, 0.2f, {}, std::move(onFinal));
    // Kind, amount and position were read before this, because removal clears the tile and sends
    // the piece back to the pool.
    Remove();
    board.ClearCurrentSelected();
    MergePieceController::Instance().InactivityCheck();
}

// Arrival and removal.

void BoardPiece::SpawnPieceFromGenerator(BackgroundTile& newTile, bool showEffect) {
    MyTile = newTile;
    Transform& transform = GetTransform();
    glm::vec3 start = transform.Position();
    // The lock state doubles as a note of where the piece comes from. It must be read before
    // `OnAddedFromStorage` sets it to `None` further down; a reward keeps its state until it
    // lands.
    if (LockState == LockState::Reward && RewardController::Registered()) {
        if (Transform* from = RewardController::Instance().GetRewardSpawnPos()) start = from->Position();
    } else if (LockState == LockState::Storage && StorageController::Registered()) {
        start = CanvasToBoardWorld(StorageController::Instance().GetSpawnPos(), start);
    }
    transform.SetPosition({start.x, start.y, -1.0f});
    transform.localScale = {0.5f, 0.5f, 1.0f};
    AnimMgr::Animate(GetObject(), AnimMgr::Anim::SpawnPiece, true, 1.0f, 0.1f);
    // No clicks or drags in flight; `OnSpawnDestinationReached` switches the collider on again.
    ToggleCollider(false);
    const glm::vec3 end = newTile.GetTransform().Position();
    JumpToPosTween = GetTweens()
                         .Jump(GetObject(), {end.x, end.y, -1.0f}, 0.75f, 1, 0.6f)
                         .SetTarget(*this)
                         .OnComplete([this, showEffect] { OnSpawnDestinationReached(showEffect); });
    newTile.CanPlaceNewPiece(*this);
    if (LockState == LockState::Storage) OnAddedFromStorage();
    SetupVisuals();
    CheckIfTaskPiece(true);
    OnShow();
}

void BoardPiece::OnSpawnDestinationReached(bool showEffect) {
    ToggleCollider(true);
    if (LockState == LockState::Reward) OnAddedFromReward();
    if (showEffect) SpawnEffect("SpawnGlow", GetTransform().Position());
    // The jump ended at depth -1, in the flight's plane, so the piece now takes the tile's own
    // resting position.
    if (MyTile) GetTransform().SetPosition(MyTile->GetPiecePos());
}

void BoardPiece::OnAddedFromStorage() {
    UnlockPiece(LockState::None);
    CheckIfTaskPiece(true);
    Board::Instance().SelectBoardTile(MyTile.Get(), true);
}

void BoardPiece::OnAddedFromReward() {
    UnlockPiece(LockState::None);
    CheckIfTaskPiece(true);
}

// The tile is freed only while it still points at this piece, so that a newer occupant is not
// wiped out. `LockState` has to be `None` before `OnRemoved`: `CheckIfTaskPiece` ignores locked
// pieces, and the removal would not reach the task controller.
void BoardPiece::Remove() {
    if (MyTile) {
        if (MyTile->BoardPiece.Get() == this) MyTile->BoardPiece.Reset();
        MyTile.Reset();
    }
    Level = 0;
    LockState = LockState::None;
    CheckLocked();
    OnRemoved();
}

// The shared end of `Remove` and `WasUpgraded`. The task check comes early because it needs `Data`
// and the tick object. Dropping `MySaveData` after its record is removed makes later calls of
// `SavePieceUpdate` do nothing.
void BoardPiece::OnRemoved() {
    JumpToPosTween.Kill();
    CheckIfTaskPiece(false);
    CancelRunning();
    GetObject().SetActive(false);
    if (Board* board = Board::Registered()) board->RemovePiece(*this);
    Tag.clear();
    if (MySaveData) {
        SaveManager::RemovePieceSaveData(*MySaveData, true);
        MySaveData = nullptr;
    }
    // The dragged piece of a merge goes back only once the merge's events have been raised.
    if (!holdInPool_) ReturnToPoolNow();
}

// Takes any state, not just `None`. The state is set first because the calls below read it, and
// the save comes last so that it records the result.
void BoardPiece::UnlockPiece(nest::LockState newState) {
    LockState = newState;
    CheckLocked();
    OnShow();
    CheckIfTaskPiece(true);
    SavePieceUpdate();
}

// Locked pieces do not count for tasks, whether they arrive or leave. The tick object is needed as
// well: without it the task controller is not asked.
void BoardPiece::CheckIfTaskPiece(bool added) {
    if (LockState != LockState::None || !TaskItemCheck || !Data) return;
    TaskItemCheck->SetActive(TaskController::Instance().CheckTaskItems(*this, added));
}

// The tick's active flag is itself the record of being wanted, so switching the tick changes this
// answer.
bool BoardPiece::IsTaskItem() const {
    return TaskItemCheck && TaskItemCheck->ActiveSelf();
}

// A piece without a save record is skipped, so this can be called before the record exists and
// after removal. The position is stored as row, then column.
void BoardPiece::SavePieceUpdate() {
    if (!MySaveData) return;
    if (MyTile) MySaveData->Position = {MyTile->Row, MyTile->Column};
    MySaveData->Level = Level;
    if (Data) MySaveData->Type = Data->Type;
    MySaveData->Locked = LockState;
    MySaveData->Tag = Tag;
    SaveManager::Save(false, false);
}

void BoardPiece::SaveLockProgressData(int levelToUnlock) {
    if (!MySaveData) return;
    MySaveData->LevelToUnlock = levelToUnlock;
    PersistentData::Save(false, false);
}

int BoardPiece::GetUnlockLevel() const {
    return MySaveData ? MySaveData->LevelToUnlock : 0;
}

// Hides a sold piece without ending its life: the save record leaves the list, but tile, level and
// `MySaveData` stay in place so that `ShowPiece` can bring the piece back.
void BoardPiece::HidePiece() {
    hidden_ = true;
    CheckIfTaskPiece(false);
    // The sale counts at once: a restart must not give the piece back.
    if (MySaveData) SaveManager::RemovePieceSaveData(*MySaveData, true);
    GetTweens().KillTarget(GetObject());
    GetTweens().Scale(GetObject(), 0.0f, 0.15f).SetTarget(*this).OnComplete([this] {
        GetObject().SetActive(false);
    });
    MergePieceController::Instance().InactivityCheck();
}

void BoardPiece::ShowPiece() {
    hidden_ = false;
    if (MySaveData) {
        auto& saves = SaveManager::GetPieceSaves();
        // The record is added only when the list lacks it; a second entry would give the player
        // the piece twice after a restart.
        if (std::find(saves.begin(), saves.end(), MySaveData) == saves.end())
            SaveManager::AddPieceSaveData(MySaveData, false);
        SavePieceUpdate();
    }
    CheckIfTaskPiece(true);
    GetTweens().KillTarget(GetObject());
    GetObject().SetActive(true);
    GetTweens()
        .Sequence()
        .Append(GetTweens().Scale(GetObject(), 1.25f, 0.15f))
        .Append(GetTweens().Scale(GetObject(), 1.0f, 0.15f));
    MergePieceController::Instance().InactivityCheck();
}

bool BoardPiece::IsMaxLevel() const {
    return Data && Level >= Data->MaxLevel;
}

// Clamps the level into the list: with 8 entries, level 9 reads index 7 and level -1 reads index
// 0. `Data` must be set and hold at least one entry, since `at` throws on an empty list.
const PieceInfo& BoardPiece::Info() const {
    const int last = static_cast<int>(Data->Info.size()) - 1;
    return Data->Info.at(std::clamp(Level, 0, std::max(0, last)));
}

void BoardPiece::SetupVisuals() {
    if (!Data || Data->Info.empty() || !inLife_) return;
    // TODO(events): on the event board, coins and energy take the event's own pictures.
    if (ItemIcon) {
        // The sprite comes first, because sorting order and fit are both worked out from it.
        ItemIcon->SetSprite(Info().Icon);
        ItemIcon->sortingOrder = PieceIconOrder(ItemIcon->sprite);
        // The present longer side serves as the target, so redrawing does not change the scale:
        // 0.9 by 0.45 gives side 0.9 again. An icon that has no size yet starts at 0.9.
        FitPicture(*ItemIcon, ItemIcon->size.x > 0 ? std::max(ItemIcon->size.x, ItemIcon->size.y) : 0.9f);
    }
    // While a pop is pending the bubble's timer is already retired, and `CheckLocked` would start
    // another for a time that is over.
    if (!DelayBubblePopRoutine.Running()) CheckLocked();
}

// Grey is on or off, not gradual: an amount of 0.9 switches it on and 0 switches it off. Only the
// alpha of the tint changes.
void BoardPiece::ChangeSaturationAmount(float amount, float alpha) {
    if (!ItemIcon) return;
    ItemIcon->greyscale = amount >= 0.5f;
    ItemIcon->color.a = alpha;
}

void BoardPiece::ToggleCollider(bool toggle) {
    if (Collider) Collider->SetEnabled(toggle);
}

void BoardPiece::EnableClick() {
    if (ClickDrag) ClickDrag->IgnoresClick = false;
}
void BoardPiece::DisableClick() {
    if (ClickDrag) ClickDrag->IgnoresClick = true;
}
void BoardPiece::EnableDrag() {
    if (ClickDrag) ClickDrag->IgnoresDrag = false;
}
void BoardPiece::DisableDrag() {
    if (ClickDrag) ClickDrag->IgnoresDrag = true;
}

// Lock states.

void BoardPiece::CheckLocked() {
    const auto showPicture = [this](bool show) {
        if (ItemIcon) ItemIcon->SetEnabled(show);
        if (Shadow) Shadow->SetEnabled(show);
    };
    const auto plain = [this] {
        if (!ItemIcon) return;
        ItemIcon->color = glm::vec4(1.0f);
        ChangeSaturationAmount(0.0f, 1.0f);
    };
    // A free piece is handled completely here and drops its overlay, so a later lock has to fetch
    // a new one.
    if (LockState == LockState::None) {
        plain();
        showPicture(true);
        if (ClickDrag) ClickDrag->LockMovement = false;
        if (LockedVisuals) LockedVisuals->Hide();
        LockedVisuals.Reset();
        return;
    }
    if (ClickDrag) ClickDrag->LockMovement = true;
    // The overlay is fetched once and kept while the piece moves from one lock state to another.
    // It needs a tile, which is why the spawn methods set `MyTile` before `SetupVisuals`.
    if (!LockedVisuals && MyTile) {
        if (LockedVisualHandler* overlay = Board::Instance().SpawnLockedVisuals(*MyTile)) {
            overlay->GetObject().SetParent(&GetObject());
            overlay->GetTransform().localScale = glm::vec3(1.0f);
            overlay->GetTransform().localPosition = glm::vec3(0.0f);
            LockedVisuals = overlay;
        }
    }
    // A `Progress` piece shows neither overlay nor picture of its own.
    if (LockedVisuals) LockedVisuals->GetObject().SetActive(LockState != LockState::Progress);
    switch (LockState) {
        case LockState::Web:
            showPicture(true);
            if (ItemIcon && LockedVisuals) ItemIcon->color = LockedVisuals->LockedColor;
            // Must follow the tint, because it sets the alpha that the overlay's colour has just
            // overwritten.
            ChangeSaturationAmount(kGreyWebbed, 1.0f);
            break;
        case LockState::Blocked:
        case LockState::Progress:
            showPicture(false);
            break;
        case LockState::Reward:
            showPicture(true);
            plain();
            break;
        case LockState::TimeLocked:
            plain();
            // Takes back the general rule above: a time-locked piece can still be dragged.
            if (ClickDrag) ClickDrag->LockMovement = false;
            break;
        case LockState::Bubble:
            showPicture(false);
            // `CheckLocked` may run many times for the same bubble; a call that finds a running
            // timer leaves it as it is.
            StartBubbleTimer(MergePieceController::Instance().BubbleData.BubbleTime);
            AnimMgr::Animate(GetObject(), AnimMgr::Anim::Bubble, false, 1.0f, 0.1f);
            break;
        default:
            break;
    }
    if (LockedVisuals && ItemIcon) LockedVisuals->ShowVisuals(LockState, GetUnlockLevel(), ItemIcon->sprite);
}

void BoardPiece::StartBubbleTimer(float timeToPop) {
    if (TimeTracker || !MySaveData) return;
    // The end is stored as a point in time, and only once. A bubble of 60 seconds reloaded after
    // 40 keeps its old stamp and has 20 left, instead of starting over.
    if (MySaveData->TimeStamp.empty()) {
        MySaveData->TimeStamp = NetworkTime::Now().AddSeconds(timeToPop).ToString();
        SaveManager::Save(false, false);
    }
    TimeTracker = std::make_unique<nest::TimeTracker>();
    // The handler is attached before the check, since a stamp from an earlier session may have
    // passed already.
    TimeTracker->OnTimeExpired.Add(*this, [this](int multi) { OnBubbleTimerExpire(multi); });
    TimeTracker->CheckTimePassed(MySaveData->TimeStamp,
                                 MergePieceController::Instance().BubbleData.BubbleTime);
}

void BoardPiece::StopBubbleTimer() {
    RetireTimer();
}

void BoardPiece::OnBubbleTimerExpire(int /*multi*/) {
    RetireTimer();
    // A second expiry while the pop is waiting must not start another one, or two routines would
    // work on the same tile.
    if (DelayBubblePopRoutine.Running()) return;
    DelayBubblePopRoutine = SceneController::Instance().StartRoutine(DelayBubblePop(*this, MyTile));
}

// Waits until the frame ends and the home scene is left, then turns the bubble into a coin. It
// works on handles because the piece may be gone by then, and takes the tile separately because
// `Remove` clears the piece's link to it.
Routine<> BoardPiece::DelayBubblePop(Handle<BoardPiece> piece, Handle<BackgroundTile> myTile) {
    co_await EndOfFrame();
    bool waited = false;
    while (SceneController::Instance().CurrentGameScene == GameScenes::Home) {
        waited = true;
        co_await NextFrame();
    }
    // The extra second applies only when the player was at home; on the board the bubble pops at
    // the end of the frame.
    if (waited) co_await Seconds(1.0);
    // Opened, sold or gone meanwhile: that life's pop is over.
    if (!piece || piece->LockState != LockState::Bubble) co_return;
    piece->Remove();
    // The tile must be empty by now; a piece that has taken the place is left alone and no coin
    // appears.
    if (myTile && !myTile->HasPiece()) {
        Board& board = Board::Instance();
        board.SpawnPiece(MergeType::Coins, 0, LockState::None, *myTile, nullptr, 0, "", true);
        if (board.IAmSelected(myTile.Get())) board.SelectBoardTile(myTile.Get(), true);
    }
}

void BoardPiece::OpenBubble() {
    RetireTimer();
    // A pop already on its way is called off: the player bought the piece.
    DelayBubblePopRoutine.Stop();
    // Cleared before `UnlockPiece`, so the save made there no longer holds the bubble's end time.
    if (MySaveData) MySaveData->TimeStamp.clear();
    UnlockPiece(LockState::None);
    CheckIfTaskPiece(true);
    Board& board = Board::Instance();
    if (MyTile) {
        board.SelectBoardTile(MyTile.Get(), true);
        GetTweens().Move(GetObject(), MyTile->GetPiecePos(), 0.1f);
    }
    // Opening a rewarded-video bubble starts the wait for the next one: 30 minutes, for example,
    // put the stamp 30 * 60 = 1800 seconds ahead. The tag goes from piece and record, since the
    // piece is an ordinary one from now on.
    if (Tag == "RV") {
        const int minutes = MergePieceController::Instance().BubbleData.MinsToRVBubble;
        PersistentData::Data().RVBubbleTimestamp = NetworkTime::Now().AddSeconds(minutes * 60.0).ToString();
        Tag.clear();
        if (MySaveData) MySaveData->Tag.clear();
        PersistentData::Save(false, false);
    }
    // The goal counts one opened bubble, whatever was inside: kind and level are fixed values, not
    // those of this piece.
    VacationGoalPrereqData goal;
    goal.name = "Bubble";
    goal.amount = 1;
    goal.category = VacationGoalPrereqCategory::Bubble;
    goal.mergeType = MergeType::CoolerItem;
    goal.level = 0;
    VacationUpgradeController::AddToGoalPrereqs(goal);
}

void BoardPiece::OnFocus(bool focus) {
    // Time went on while the app was in the background, so the remaining time is worked out again
    // from the stored stamp.
    if (focus && LockState == LockState::Bubble && TimeTracker && MySaveData)
        TimeTracker->CheckTimePassed(MySaveData->TimeStamp,
                                     MergePieceController::Instance().BubbleData.BubbleTime);
}

// Drag, drop and merge.

void BoardPiece::OnStartDrag() {
    AnimMgr::Animate(GetObject(), AnimMgr::Anim::Scale, false, 1.35f, 0.1f);
    glm::vec3 p = GetTransform().Position();
    GetTransform().SetPosition({p.x, p.y, -0.5f});
    if (MyTile) Board::Instance().SelectBoardTile(MyTile.Get(), false);
    // Runs alongside the drag until `EndDragDisplay` stops it.
    DragCheckRoutine = StartRoutine(ScanForPieces());
}

// Looks once per frame for the tile a drop would hit and sets the glows to match. It changes no
// piece or tile; the drop searches again for itself.
Routine<> BoardPiece::ScanForPieces() {
    ScannedTile.Reset();
    Board& board = Board::Instance();
    while (true) {
        if (!ClickDrag || !ClickDrag->HasMoved) co_return;
        BackgroundTile* tile = BestTileCheck();
        ScannedTile = tile;
        if (tile) {
            if (UIViewStorage* storage = UIViewStorage::Instance())
                storage->ToggleAddGlow(tile->GetComponent<StorageTile>() != nullptr);
            BoardPiece* there = tile->BoardPiece.Get();
            // Blocked, progress, reward and bubble pieces are no targets, so the merge glow goes
            // off over them.
            const bool target =
                there && (there->LockState == LockState::None || there->LockState == LockState::Web ||
                          there->LockState == LockState::TimeLocked);
            const glm::vec3 at = tile->GetTransform().Position();
            bool feeding = false;
            if (target) {
                board.ToggleMergeGlow(tile->CanMerge(*this), {at.x, at.y, -1.0f});
                auto* gen = dynamic_cast<GeneratorPiece*>(there);
                feeding = gen && gen->GenItemRefill && gen->GenItemRefill->IsCorrectItem(*this);
                if (feeding) board.ToggleSpecialGlow(true, {at.x, at.y, -1.0f});
            } else {
                board.ToggleMergeGlow(false, glm::vec3(0.0f));
            }
            // For a dragged booster the special glow is not touched here; `EndDragDisplay` clears
            // it at the end.
            if (!feeding && !(Data && IsBooster(Data->Type))) board.ToggleSpecialGlow(false, glm::vec3(0.0f));
        }
        co_await NextFrame();
    }
}

void BoardPiece::OnEndDrag() {
    EndDragDisplay();
    CheckTiles();
}

// Clears the same display as a drop but tests no tiles, so a cancelled drag cannot merge, feed or
// store the piece.
void BoardPiece::CancelDrag() {
    EndDragDisplay();
    ReturnToSpot();
}

void BoardPiece::EndDragDisplay() {
    DragCheckRoutine.Stop();
    AnimMgr::Animate(GetObject(), AnimMgr::Anim::Scale, false, 1.0f, 0.1f);
    Board& board = Board::Instance();
    board.ToggleMergeGlow(false, glm::vec3(0.0f));
    board.ToggleSpecialGlow(false, glm::vec3(0.0f));
    if (UIViewStorage* storage = UIViewStorage::Instance()) storage->ToggleAddGlow(false);
}

void BoardPiece::CheckTiles() {
    // The target under the piece where it was let go: the last scan ran a frame earlier (or, for a
    // flick, before the piece had moved at all). Storage and feeding are tested for either.
    BackgroundTile* tile = BestTileCheck();
    ScannedTile = tile;
    if (!tile) {
        ReturnToSpot();
        return;
    }
    if (tile->GetComponent<StorageTile>()) {
        StorageController& storage = StorageController::Instance();
        // The chest that is being unlocked has to stay on the board, even when the storage has
        // room.
        const bool unlockingChest =
            Data && IsChest(Data->Type) &&
            MergePieceController::Instance().IsTreasureUnlockPiece(this, nullptr) == this;
        if (storage.HasRoom() && !unlockingChest) {
            storage.AddToStorage(*this);
            return;
        }
        // With room left, the unlocking chest is the reason for the refusal, hence the choice of
        // message.
        ShowBoardMessage(storage.HasRoom() ? std::string("WAIT") : Strings::Get("FULL"),
                         storage.GetSpawnPos(), false);
        ReturnToSpot();
        return;
    }
    // A generator that takes refills ends the drop here either way: the right item is used up, any
    // other goes back. Such a drop does not reach `SetNewTile`.
    if (auto* gen = dynamic_cast<GeneratorPiece*>(tile->BoardPiece.Get()); gen && gen->GenItemRefill) {
        if (gen->GenItemRefill->IsCorrectItem(*this)) {
            gen->GenItemRefill->Refill();
            Remove();
        } else {
            gen->GenItemRefill->ShowDisplay();
            ReturnToSpot();
        }
        return;
    }
    SetNewTile(tile);
}

// Returns the nearest tile in reach other than the piece's own, or null. Mergeable targets get a
// bonus: an equal piece at distance 1.0 counts as 0.75 and beats an empty tile at 0.8, but loses
// to one at 0.7. On a tie the first hit stays.
BackgroundTile* BoardPiece::BestTileCheck() {
    Physics& physics = App::Current().GetPhysics();
    const glm::vec3 position = GetTransform().Position();
    const std::vector<nest::Collider*> hits =
        physics.OverlapSphere(position, kDropSearchRadius, physics.Mask({"Merge"}));
    BackgroundTile* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (nest::Collider* hit : hits) {
        auto* tile = hit->GetObject().GetComponent<BackgroundTile>();
        if (!tile || tile == MyTile.Get()) continue;
        float d = glm::distance(tile->GetTransform().Position(), position);
        if (BoardPiece* there = tile->BoardPiece.Get();
            there && tile->CanMerge(*this) &&
            (there->LockState == LockState::None || there->LockState == LockState::Web))
            d *= kMergeDistanceFactor;
        if (d < bestDistance) {
            best = tile;
            bestDistance = d;
        }
    }
    return best;
}

void BoardPiece::SetNewTile(BackgroundTile* newTile) {
    if (!newTile) {
        LogError("Trying to set null tile.");
        return;
    }
    BackgroundTile* former = MyTile.Get();
    // The old tile is freed before the new one is tried, so it can serve as the fallback when the
    // new one refuses the piece.
    if (former && former->BoardPiece.Get() == this) former->BoardPiece.Reset();
    if (newTile->CanPlaceNewPiece(*this)) {
        MyTile = newTile;
        ReturnToSpot();
    } else {
        BackgroundTile* found = Board::Instance().FindAvailableTile(newTile->Row, newTile->Column);
        // Beyond the rings there is still the tile this piece just left.
        if (!found) found = former;
        // Tries again with the replacement tile. The comparison with `newTile` stops the recursion
        // when the search comes back with the tile that has just refused.
        if (found && found != newTile) SetNewTile(found);
    }
    SavePieceUpdate();
}

void BoardPiece::ReturnToSpot() {
    if (!MyTile) return;
    // An earlier return may still be moving the piece; two moves at once would pull it to
    // different places.
    ReturnTween.Kill();
    ReturnTween = GetTweens().Move(GetObject(), MyTile->GetPiecePos(), 0.25f).SetTarget(*this);
    Board::Instance().SelectBoardTile(MyTile.Get(), true);
}

void BoardPiece::ForceMove(BackgroundTile& newTile) {
    SetNewTile(&newTile);
    SavePieceUpdate();
}

// Called on the dragged piece, with the one it lands on as argument. The level goes up at once,
// although both pieces are about to vanish, because the board reads the new level from this piece
// when it spawns the result. `holdInPool_` is set for this piece alone: it must outlast the
// merge's events, while the target may go back straight away.
void BoardPiece::Upgrade(BoardPiece& pieceToReplace) {
    MyTile = pieceToReplace.MyTile;
    ++Level;
    // From the drop on, neither piece can be sold, delivered or matched.
    busy_ = true;
    pieceToReplace.busy_ = true;
    holdInPool_ = true;
    Board::Instance().StartRoutine(AnimateUpgrade(*this, pieceToReplace));
    PlayerData& save = PersistentData::Data();
    ++save._mergeItems;
    if (UIViewDailyMission::HomeHasButton()) {
        const int mergeLevel = UIViewDailyMission::GetMergeLevel();
        // Adds the level's number, not 1: with a mission level of 4, merging two pieces of 0-based
        // level 3 adds 4.
        if (pieceToReplace.Level + 1 == mergeLevel) save._mergeLevels += mergeLevel;
        UIViewDailyMission::CheckMissionCompletion(false);
    }
    PersistentData::Save(false, false);
}

Routine<> BoardPiece::AnimateUpgrade(Handle<BoardPiece> self, Handle<BoardPiece> pieceToReplace) {
    // Kept separately, because `WasUpgraded` clears the piece's own link before the new piece is
    // spawned on this tile.
    Handle<BackgroundTile> tile = self->MyTile;
    self->ToggleCollider(false);
    pieceToReplace->ToggleCollider(false);
    MergePieceController& merge = MergePieceController::Instance();
    merge.KillBounce();
    const PieceData* data = self->Data;
    const int level = self->Level;
    // `level` is already the raised one. When a chest in mid-unlock is merged, its countdown, the
    // single unlock slot and the pending notification all go, since that chest will no longer
    // exist.
    if (data && level < static_cast<int>(data->Info.size()) && data->Info[level].IsTreasure) {
        if (TreasurePiece* chest = merge.IsTreasureUnlockPiece(self.Get(), pieceToReplace.Get())) {
            static_cast<BoardPiece*>(chest)->RetireTimer();
            merge.SetTreasureUnlock(nullptr);
            MobileNotifications::Instance().CancelNotification("treasure");
        }
    }
    // The return move would otherwise compete with the move onto the target tile.
    self->ReturnTween.Kill();
    Tweens& tweens = GetTweens();
    if (tile) {
        const glm::vec3 at = tile->GetTransform().Position();
        self->GetTransform().SetPosition(
            {self->GetTransform().Position().x, self->GetTransform().Position().y, 0.5f});
        tweens.Move(self->GetObject(), {at.x, at.y, 0.5f}, 0.2f).SetTarget(*self);
    }
    AnimMgr::Animate(pieceToReplace->GetObject(), AnimMgr::Anim::Scale, false, 0.2f, 0.1f, 0.1f);
    AnimMgr::Animate(self->GetObject(), AnimMgr::Anim::Scale, false, 0.35f, 0.1f, 0.1f);
    co_await Seconds(0.2);

    // Either piece may have gone during the wait, so the handles are tested again. Without the
    // dragged piece or the tile there is nothing to spawn from.
    if (!self || !tile) co_return;
    if (BoardPiece* target = pieceToReplace.Get()) {
        // A webbed target is freed first: this drops its overlay and lets the task check in
        // `OnRemoved` count it out.
        target->LockState = LockState::None;
        target->CheckLocked();
        target->WasUpgraded();
    }
    self->WasUpgraded();
    // The dragged piece is off the board but not yet in the pool, so its kind and raised level can
    // still be read here.
    Board::Instance().SpawnUpgradePiece(*self, *tile);
}

// Unlike `Remove`, this leaves `Level` as it is, because the spawn of the merged piece still needs
// it. The scale is put back because the merge animation has shrunk the object.
void BoardPiece::WasUpgraded() {
    GetTransform().localScale = glm::vec3(1.0f);
    RetireTimer();
    OnRemoved();
    if (MyTile) {
        if (MyTile->BoardPiece.Get() == this) MyTile->BoardPiece.Reset();
        MyTile.Reset();
    }
}

// Runs on the new piece and links it with the tile directly, without `CanPlaceNewPiece`, as the
// merged pair has just left the tile. The link has to stand before `SetupVisuals` and the
// selection, which both work from the tile.
void BoardPiece::SpawnPieceFromUpgrade(BackgroundTile& newTile) {
    MyTile = newTile;
    newTile.BoardPiece = *this;
    const glm::vec3 at = newTile.GetTransform().Position();
    GetTransform().SetPosition({at.x, at.y, 0.0f});
    AnimMgr::Animate(GetObject(), AnimMgr::Anim::SpawnFromUpgrade, true, 1.0f, 0.1f);
    GetTweens().Move(GetObject(), newTile.GetPiecePos(), 0.25f).SetTarget(*this);
    SetupVisuals();
    ToggleCollider(true);
    CheckIfTaskPiece(true);
    OnShow();
    Board& board = Board::Instance();
    board.SelectBoardTile(&newTile, true);
    if (IsMaxLevel()) SpawnEffect("TopMergeLevel", GetTransform().Position());
    if (Data && Info().IsTreasure) {
        // A merged chest starts without a countdown. The stamp is cleared before
        // `OnAddedFromReward`, whose unlock then saves both changes together.
        if (MySaveData) MySaveData->TimeStamp.clear();
        OnAddedFromReward();
        if (board.IAmSelected(MyTile.Get())) board.SelectBoardTile(MyTile.Get(), true);
    }
}

}  // namespace nest
