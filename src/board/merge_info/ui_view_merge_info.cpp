/*
 * Fills the merge chain popup from a catalogue entry. `DisplayMergeInfo` finds the view in the
 * scene and `Display` does the work: it resets the lower section, fills the grid with one card per
 * level, then chooses between "creates", "created by" and no lower section at all. The cards are
 * fixed children of their containers, so filling means showing the first few and switching off the
 * rest. Levels are 0-based in the data and 1-based on the cards.
 */
#include "board/merge_info/ui_view_merge_info.h"

#include <algorithm>
#include <vector>

#include "board/generators/generator_data.h"
#include "board/generators/generator_piece.h"
#include "board/grid/board.h"
#include "board/merge/merge_piece_controller.h"
#include "board/merge/piece_data.h"
#include "board/merge_info/item_info_window_ui.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_case.h"
#include "foundation/localization/strings.h"
#include "online/analytics/analytics.h"

namespace nest {

namespace {
/// Cards per row: the last card of a row points nowhere.
constexpr int kRowLength = 4;

// The order of the container's children is the order of the levels. Children without a card
// component are passed over, and an unset container gives an empty list, which turns the callers'
// loops into no-ops.
std::vector<ItemInfoWindowUI*> Cards(const Handle<RectTransform>& container) {
    std::vector<ItemInfoWindowUI*> cards;
    if (!container) return cards;
    for (Object* child : container->GetObject().Children())
        if (auto* card = child->GetComponent<ItemInfoWindowUI>()) cards.push_back(card);
    return cards;
}

void HideArrow(ItemInfoWindowUI& card) {
    if (card.Arrow) card.Arrow->SetActive(false);
}
}  // namespace

void UIViewMergeInfo::Init(UIController& uiController) {
    UIView::Init(uiController);
    if (CloseButton) CloseButton->OnClick.Add(*this, [] { UIViewMergeInfo::Close(); });
}

void UIViewMergeInfo::DisplayMergeInfo(const PieceData* data, int highlight) {
    if (!data) return;
    UIViewMergeInfo* view = Instance();
    if (!view) {
        LogError("UIViewMergeInfo is not in the scene; it cannot open");
        return;
    }
    view->Display(*data, highlight);
}

void UIViewMergeInfo::Display(const PieceData& data, int highlight) {
    Open();
    if (Frame.panel) PlayPopupOpen(Frame);
    Object* header = HeaderText ? HeaderText->GetObject().Parent() : nullptr;
    if (header) header->SetActive(true);
    // Both sections go off first, because the view is reused and may still show the one chosen for
    // the former kind.
    if (CreatedByContainer) CreatedByContainer->GetObject().SetActive(false);
    if (CreatesContainer) CreatesContainer->GetObject().SetActive(false);
    if (TitleText) TitleText->text = ToUpper(Strings::Get(ToUpper(data.GroupName)));

    const std::vector<ItemInfoWindowUI*> cards = Cards(Grid);
    const int length = static_cast<int>(data.Info.size());
    const int count = static_cast<int>(cards.size());
    for (int i = 0; i < count; ++i) {
        if (i < length)
            cards[i]->Show(i + 1, data, i == highlight, false);
        else
            cards[i]->GetObject().SetActive(false);
        // A chain of 6 levels on 8 cards loses the arrow at index 3, the end of the row, and at
        // index 5, the last level. This has to follow `Show`, which switches the arrow on.
        if (i % kRowLength == kRowLength - 1 || i + 1 == length || i + 1 == count) HideArrow(*cards[i]);
    }

    // An index outside the chain is allowed: no card is highlighted then, and no info click is
    // logged.
    const bool validHighlight = highlight >= 0 && highlight < length;
    if (validHighlight && data.Info[highlight].IsGenerator && data.GeneratorSpawnDb) {
        if (HeaderText) HeaderText->text = Strings::Get("CREATES");
        if (CreatesContainer) CreatesContainer->GetObject().SetActive(true);
        const std::vector<GeneratorSpawnData>& table =
            data.GeneratorSpawnDb->GetData(data.Info[highlight].GeneratorDataId).SpawnChances;
        const std::vector<ItemInfoWindowUI*> creates = Cards(CreatesContainer);
        MergePieceController& merge = MergePieceController::Instance();
        for (std::size_t k = 0; k < creates.size(); ++k) {
            // Cards past the end of the table get null without asking the catalogue, which would
            // log an error for a kind it lacks.
            const PieceData* entry = k < table.size() ? merge.GetPieceData(table[k].Type) : nullptr;
            if (!entry) {
                creates[k]->GetObject().SetActive(false);
                continue;
            }
            // With both flags off, a product the player has not seen stays a question mark and
            // gets no mark in the save.
            creates[k]->Show(table[k].Level + 1, *entry, false, false);
            HideArrow(*creates[k]);
        }
    } else if (data.MainGeneratorType == MergeType::None) {
        // Nothing makes this kind, so the header goes too; both containers are off already.
        if (header) header->SetActive(false);
        return;
    } else {
        SetupCreatedBy(data);
    }
    if (validHighlight) Analytics::DDNA_LogEvent_infoclick(data.Type, data.Info[highlight].Name, highlight);
}

void UIViewMergeInfo::SetupCreatedBy(const PieceData& data) {
    if (CreatedByContainer) CreatedByContainer->GetObject().SetActive(true);
    if (HeaderText) HeaderText->text = Strings::Get("CREATED_BY");

    std::vector<GeneratorPiece*> found;
    if (Board* board = Board::Registered()) {
        for (const Handle<GeneratorPiece>& handle : board->AllGenerators) {
            GeneratorPiece* generator = handle.Get();
            if (!generator || !generator->Data || generator->Data->Type != data.MainGeneratorType) continue;
            // A locked generator cannot be used yet, so it does not count as a source.
            if (generator->LockState != LockState::None) continue;
            const auto& info = generator->Data->Info;
            if (generator->Level < 0 || generator->Level >= static_cast<int>(info.size()) ||
                !info[generator->Level].IsGenerator)
                continue;
            // One card stands for all generators of a level: with three on the board at levels 2,
            // 2 and 4, two cards show, numbered 3 and 5.
            const bool known = std::any_of(found.begin(), found.end(), [&](GeneratorPiece* other) {
                return other == generator || other->Level == generator->Level;
            });
            if (!known) found.push_back(generator);
        }
    }
    const std::vector<ItemInfoWindowUI*> cards = Cards(CreatedByContainer);
    for (std::size_t k = 0; k < cards.size(); ++k) {
        if (k < found.size()) {
            // `overwriteShow` gives the picture even when the level has no seen mark, since the
            // generator already stands on the board.
            cards[k]->Show(found[k]->Level + 1, *found[k]->Data, false, true);
            HideArrow(*cards[k]);
        } else {
            cards[k]->GetObject().SetActive(false);
        }
    }
    if (found.empty() && !cards.empty()) {
        // The loop above has just switched this card off; `ShowQuestion` switches it on again, but
        // leaves the arrow to be hidden here.
        cards.front()->ShowQuestion();
        HideArrow(*cards.front());
    }
}

}  // namespace nest
