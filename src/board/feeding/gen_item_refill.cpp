/*
 * Shows above a generator which item it wants to be fed and marks the matching pieces on the
 * board. `Setup` binds the display to a generator, `RequestItem` takes the wanted item from the
 * event save or draws a new one, and board events then keep the list of matches current. `Refill`
 * speeds the generator up, voids the stored request and runs `Setup` again for the next item.
 * `OnRemoved` undoes the binding, after which the display can be set up anew.
 */
#include "board/feeding/gen_item_refill.h"

#include <algorithm>

#include "board/generators/generator_piece.h"
#include "board/grid/board.h"
#include "board/merge/merge_piece_controller.h"
#include "board/merge/piece_data.h"
#include "board/merge_info/ui_view_merge_info.h"
#include "board/pieces/object_click_drag.h"
#include "engine/core/app.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/clock.h"
#include "events/controller/events_controller.h"
#include "events/flip/flip_event_controller.h"
#include "events/seasonal/seasonal_events_controller.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/records/save_piece_data.h"
#include "foundation/scenes/scene_controller.h"
#include "online/analytics/analytics.h"
#include "online/notifications/mobile_notifications.h"

namespace nest {

namespace {
constexpr double kReminderSeconds = 3 * 3600;
/// In front of the pieces, behind a dragged one.
constexpr float kBubbleZ = -0.6f;
}  // namespace

void GenItemRefill::Setup(GeneratorPiece& gen, bool show) {
    // The old click subscription must go while `ClickDrag` still points to the object it was made
    // on, since the handle is replaced below.
    if (ClickDrag && clickSub_) ClickDrag->OnClicked.Remove(clickSub_);
    clickSub_ = 0;
    // Another generator starts without a request. For the same one the old request stays until
    // `RequestItem` replaces it, which it does only during the two feeding events.
    if (Gen != &gen) RequestedItem = {MergeType::None, 0};
    Gen = gen;
    ClickDrag = gen.ClickDrag;
    _removing = false;
    ClearMatches();
    Subscribe();
    // Must come before `ShowDisplay`, which hides the bubble when no item is requested.
    RequestItem();
    if (show)
        ShowDisplay();
    else
        HideBubble();
    if (ClickDrag) clickSub_ = ClickDrag->OnClicked.Add(*this, [this] { ShowDisplay(); });
}

void GenItemRefill::RequestItem() {
    const GameEvents event = EventsController::CurrentEvent();
    if (event == GameEvents::Flip || event == GameEvents::SeasonalEvent) {
        EventSave& save = EventsController::EventSaveData();
        // A stored level of 1 or more is a request still open, so the same item is asked for again
        // instead of a new draw. `Refill` sets the level to 0 to ask for a new one.
        if (save.RefillSave.RequestedLevel >= 1) {
            RequestedItem = {save.RefillSave.RequestedType, save.RefillSave.RequestedLevel};
        } else {
            RequestedItem = event == GameEvents::Flip ? FlipEventController::GetItemForRefill()
                                                      : SeasonalEventsController::GetItemForRefill();
            save.RefillSave.RequestedType = RequestedItem.Type;
            save.RefillSave.RequestedLevel = RequestedItem.Level;
            save.SaveLocal();
        }
        _Data = MergePieceController::Instance().GetPieceData(RequestedItem.Type);
        // The level is checked against the table because it may come from the save. Out of range,
        // the icon keeps its earlier picture.
        if (_Data && Icon && RequestedItem.Level >= 0 &&
            RequestedItem.Level < static_cast<int>(_Data->Info.size()))
            Icon->SetSprite(_Data->Info[RequestedItem.Level].Icon);
    }
    // The scan waits for the end of the frame, so pieces that arrive later in this frame are found
    // too.
    StartRoutine(MatchBoardAtEndOfFrame(Handle<GenItemRefill>(this)));
}

void GenItemRefill::Subscribe() {
    // A display handed out again has lost its subscriptions with its handles; one still bound must
    // not hear twice.
    Unsubscribe();
    Board& board = Board::Instance();
    board.OnSpawnPiece.Add(*this, [this](BoardPiece& piece) { MatchPiece(piece); });
    board.OnCreateUpgradedPiece.Add(*this, [this](BoardPiece& piece) { MatchPiece(piece); });
    board.OnRemovePiece.Add(*this, [this](BoardPiece& piece) { OnPieceRemoved(piece); });
}

void GenItemRefill::Unsubscribe() {
    // Uses `Registered` and accepts null, so the display can also be taken down when no board is
    // registered.
    Board* board = Board::Registered();
    if (!board) return;
    board->OnSpawnPiece.RemoveOwner(*this);
    board->OnCreateUpgradedPiece.RemoveOwner(*this);
    board->OnRemovePiece.RemoveOwner(*this);
}

// Hides the checks on the pieces before emptying the list, because the list is the only record
// here of which pieces were marked.
void GenItemRefill::ClearMatches() {
    for (const Handle<BoardPiece>& piece : FeedItems)
        if (piece && piece->TaskItemCheck_Yellow) piece->TaskItemCheck_Yellow->SetActive(false);
    FeedItems.clear();
    if (CheckMark) CheckMark->SetActive(false);
}

void GenItemRefill::MatchPiece(BoardPiece& piece) {
    if (_removing || !Gen || piece.LockState != LockState::None || !IsCorrectItem(piece)) return;
    // A piece can come both from a spawn event and from the board scan. Listing it twice would
    // leave an entry behind when it is removed, and the check mark would stay on.
    if (std::ranges::any_of(FeedItems, [&](const Handle<BoardPiece>& h) { return h == &piece; })) return;
    FeedItems.emplace_back(piece);
    if (piece.TaskItemCheck_Yellow) piece.TaskItemCheck_Yellow->SetActive(true);
    if (CheckMark) CheckMark->SetActive(true);
}

void GenItemRefill::OnPieceRemoved(BoardPiece& piece) {
    const auto listed =
        std::ranges::find_if(FeedItems, [&](const Handle<BoardPiece>& h) { return h == &piece; });
    if (listed != FeedItems.end()) {
        if (piece.TaskItemCheck_Yellow) piece.TaskItemCheck_Yellow->SetActive(false);
        FeedItems.erase(listed);
    }
    // Handles whose piece is already gone are dropped as well, so an empty list means that no
    // match is left.
    std::erase_if(FeedItems, [](const Handle<BoardPiece>& h) { return !h; });
    if (FeedItems.empty() && CheckMark) CheckMark->SetActive(false);
}

bool GenItemRefill::IsCorrectItem(const BoardPiece& mergeWith) const {
    // The level must be equal, not just high enough: a request for level 3 is not met by level 4.
    return mergeWith.Data && RequestedItem.Type != MergeType::None &&
           mergeWith.Data->Type == RequestedItem.Type && mergeWith.Level == RequestedItem.Level;
}

void GenItemRefill::ShowDisplay() {
    if (!Gen || !ClickDrag) return;
    // Stops the earlier countdown, which would otherwise hide the newly shown bubble too soon.
    ShowDisplayRoutine.Stop();
    // Outside the feeding events nothing is asked for: an empty bubble would only puzzle.
    if (RequestedItem.Type == MergeType::None) {
        HideBubble();
        return;
    }
    const bool seasonal = EventsController::CurrentEvent() == GameEvents::SeasonalEvent;
    const SavePieceData* record = Gen->GetSavePieceData().get();
    // In the seasonal event a generator whose record has a nonzero `Uses` shows no bubble, even
    // when tapped.
    if (seasonal && record && record->Uses != 0)
        HideBubble();
    else
        ShowDisplayRoutine =
            SceneController::Instance().StartRoutine(ShowForSeconds(Handle<GenItemRefill>(this)));

    MobileNotifications& notifications = MobileNotifications::Instance();
    // Both reminders are set three hours from this call, also when the bubble was just hidden.
    // Only the early returns above skip them.
    const DateTime at = App::Current().GetClock().LocalNow().AddSeconds(kReminderSeconds);
    notifications.SetupDeviceNotification(Strings::Get("MERGE_ALERT"), Strings::Get("GOT_A_COIN"), at,
                                          "flipitcoinspawn");
    notifications.SetupDeviceNotification(Strings::Get("SEASONAL_1_NOTIF_READY_TITLE"),
                                          Strings::Get("SEASONAL_1_NOTIF_READY_DESC"), at, "seasonalready");
}

void GenItemRefill::Refill() {
    if (!Gen) return;
    // Logged first, while `RequestedItem` still names the fed item; `Setup` below replaces it.
    Analytics::DDNA_LogEvent_feeditem(RequestedItem.Type, RequestedItem.Level);
    PersistentData::IncrementCumulativeCounts(PersistentData::CumulativeCount().TotalItemFeed,
                                              "TOTAL_ITEM_FEED", 1);
    // Kept as a reference because `OnRemoved` can reset `Gen` during `SpeedUp`. It is used again
    // only when the speed-up reports that the generator is still there.
    GeneratorPiece& gen = *Gen;
    if (!gen.SpeedUp(1)) {
        // The speed-up used the generator up; its removal unbound this display and cleared the
        // stored request, and the fed piece is still spent by the caller.
        Board::Instance().ToggleSpecialGlow(false, {0, 0, 0});
        return;
    }
    Board& board = Board::Instance();
    board.ToggleSpecialGlow(false, {0, 0, 0});
    board.SelectBoardTile(gen.MyTile.Get(), true);
    MergePieceController::Instance().InactivityCheck();
    // Voids the stored request before `Setup`, or `RequestItem` would read the item just fed and
    // ask for it again.
    EventsController::EventSaveData().RefillSave.RequestedLevel = 0;
    Setup(gen, true);
}

void GenItemRefill::OnRemoved() {
    // Set first, so that a board event or a scan still waiting for its frame to end adds no new
    // matches. `Setup` clears it again.
    _removing = true;
    ClearMatches();
    if (ClickDrag && clickSub_) ClickDrag->OnClicked.Remove(clickSub_);
    clickSub_ = 0;
    ShowDisplayRoutine.Stop();
    HideBubble();
    Unsubscribe();
    Gen.Reset();
    // The handles are reset only after the click subscription has been removed through them.
    ClickDrag.Reset();
    GetObject().SetActive(false);
}

void GenItemRefill::OnPointerDown(PointerEventData& /*data*/) {
    if (Display && Display->ActiveSelf() && _Data)
        UIViewMergeInfo::DisplayMergeInfo(_Data, RequestedItem.Level);
}

void GenItemRefill::HideBubble() {
    if (Display) Display->SetActive(false);
}

void GenItemRefill::LateUpdate() {
    if (!Gen) return;
    const glm::vec3 gen = Gen->GetTransform().Position();
    // Follows the generator in x and y only. The depth is fixed, so the bubble keeps its layer
    // whatever the generator's own depth is.
    GetTransform().SetPosition({gen.x, gen.y + kHeightAboveGenerator, kBubbleZ});
}

Routine<> GenItemRefill::ShowForSeconds(Handle<GenItemRefill> display) {
    if (display->Display) display->Display->SetActive(true);
    co_await Seconds(kShowSeconds);
    // The display can be gone after the wait, so its handle is tested again before use.
    if (display) display->HideBubble();
}

Routine<> GenItemRefill::MatchBoardAtEndOfFrame(Handle<GenItemRefill> display) {
    co_await EndOfFrame();
    if (!display) co_return;
    Board& board = Board::Instance();
    // A copy, so that a change to the board's list during the loop cannot upset the iteration.
    const std::vector<Handle<BoardPiece>> pieces = board.AllPieces;
    for (const Handle<BoardPiece>& piece : pieces)
        if (piece && display) display->MatchPiece(*piece);
}

}  // namespace nest
