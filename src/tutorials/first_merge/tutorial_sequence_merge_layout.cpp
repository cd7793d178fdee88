#include "tutorials/first_merge/tutorial_sequence_merge_layout.h"

#include <limits>
#include <optional>

#include "board/grid/board.h"
#include "board/merge/piece_data.h"
#include "board/pieces/board_piece.h"
#include "economy/task_cards/board_task_view.h"
#include "economy/task_cards/request_ui.h"
#include "engine/core/object.h"
#include "engine/data/log.h"
#include "engine/ui/rect_transform.h"
#include "foundation/dialogs/ui_view_dialog.h"
#include "tutorials/controller/tutorial_controller.h"
#include "tutorials/controller/tutorial_sequence_record.h"
#include "tutorials/display/tutorial_items.h"
#include "tutorials/first_merge/tutorial_sequence_merge.h"

namespace nest {

namespace {
/// Speech cards stand this far from the screen's edge, clear of the top bar and the item panel.
constexpr float kCardOffset = 330;
/// The hand-in card sits on the blocked board, under its middle, away from the task cards and the
/// item panel.
constexpr float kHandInDrop = 150;

std::optional<glm::vec2> PieceSpot(const BoardPiece* piece) {
    if (!piece) return std::nullopt;
    return TutorialController::Instance().WorldToCanvas(piece->GetTransform().Position());
}

/// The nearest other piece that `subject` merges with: same kind and level, free or webbed.
const BoardPiece* MergePartner(const BoardPiece& subject) {
    const BoardPiece* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Handle<BoardPiece>& handle : Board::Instance().AllPieces) {
        const BoardPiece* piece = handle.Get();
        if (!piece || piece == &subject || piece->Data != subject.Data || piece->Level != subject.Level)
            continue;
        if (piece->LockState != LockState::None && piece->LockState != LockState::Web) continue;
        const float distance =
            glm::length(piece->GetTransform().Position() - subject.GetTransform().Position());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = piece;
        }
    }
    return best;
}

/// A drag from the step's subject to its merge partner.
void AddMergeHint(Object& item, Handle<TutorialSequenceMerge> seq) {
    AddHint(item, [seq]() -> std::optional<HintSpot> {
        const BoardPiece* subject = seq ? seq->touchSubject.Get() : nullptr;
        const BoardPiece* partner = subject ? MergePartner(*subject) : nullptr;
        const auto from = PieceSpot(subject);
        const auto to = PieceSpot(partner);
        if (!from || !to) return std::nullopt;
        return HintSpot{*from, *to, true};
    });
}

/// A tap on the working cooler.
void AddGeneratorHint(Object& item, Handle<TutorialSequenceMerge> seq) {
    AddHint(item, [seq]() -> std::optional<HintSpot> {
        const auto at = PieceSpot(seq ? seq->Generator.Get() : nullptr);
        if (!at) return std::nullopt;
        return HintSpot{*at, *at, false};
    });
}

/// A tap on the done button of the first task card that can be handed in.
void AddTaskHint(Object& item) {
    AddHint(item, []() -> std::optional<HintSpot> {
        const BoardTaskView* view = BoardTaskView::Registered();
        if (!view) return std::nullopt;
        for (const Handle<RequestUI>& card : view->TaskUIList) {
            const RequestUI* request = card.Get();
            if (!request || !request->CompleteButton.root ||
                !request->CompleteButton.root->ActiveInHierarchy())
                continue;
            const glm::vec2 at = request->CompleteButton.rect->CanvasCenter();
            return HintSpot{at, at, false};
        }
        return std::nullopt;
    });
}

/// A tap on the dialog's window, which moves the story on.
void AddDialogHint(Object& item) {
    AddHint(item, []() -> std::optional<HintSpot> {
        const UIViewDialog* dialog = UIViewDialog::Instance();
        if (!dialog || !UIViewDialog::IsOpen() || !dialog->window) return std::nullopt;
        const glm::vec2 at = dialog->window->CanvasCenter();
        return HintSpot{at, at, false};
    });
}

/// One forced spawn table: the registry's entry, always drawn.
void Force(GeneratorData& table, const TutorialSequenceRecord& record, std::size_t index) {
    if (index >= record.ForcedSpawns.size()) {
        LogError("Tutorial \"{}\" has no forced spawn {}; the generator's own table is used", record.Name,
                 index);
        return;
    }
    GeneratorSpawnData entry = record.ForcedSpawns[index];
    entry.Chance = 1;
    table.SpawnChances = {entry};
}
}  // namespace

TutorialSequence& BuildTutorialSequenceMerge(Object& object, const TutorialSequenceRecord& record) {
    auto& seq = object.AddComponent<TutorialSequenceMerge>();
    Force(seq.pacifierGenerator, record, 0);
    Force(seq.formulaGenerator, record, 1);
    Handle<TutorialSequenceMerge> self(&seq);

    AddDialogHint(AddItem(seq, "ReadOn"));
    for (const char* name : {"MergeFirst", "MergeSecond", "MergeThird"})
        AddMergeHint(AddItem(seq, name), self);
    for (const char* name : {"TapFirst", "TapSecond"}) AddGeneratorHint(AddItem(seq, name), self);
    AddMergeHint(AddItem(seq, "MergeSpawned"), self);

    Object& task = AddItem(seq, "HandIn");
    AddSpeechCard(task, "TUT_MERGE_HAND_IN", CardPlace::Centre, -kHandInDrop);
    AddTaskHint(task);

    // On from the start: the first two entries play at home under it.
    Object& welcome = AddItem(seq, "Welcome");
    AddSpeechCard(welcome, "TUT_MERGE_WELCOME", CardPlace::Top, kCardOffset);
    welcome.SetActive(true);
    return seq;
}

}  // namespace nest
