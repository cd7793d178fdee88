/*
 * Fills one chain's block in the book from the catalogue and the save. `Refresh` can run
 * repeatedly: it rewrites each card, adds a claim button only where one is due and absent, then
 * sizes the block to the rows in use.
 */
#include "home/album/book_item_info_ui.h"

#include <algorithm>
#include <vector>

#include "board/merge/merge_piece_controller.h"
#include "board/merge/piece_data.h"
#include "board/merge_info/item_info_window_ui.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_case.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/player_data.h"
#include "home/album/book_reward_ui.h"
#include "home/album/ui_view_book.h"

namespace nest {

// Needs both enough saved progress in the chain and a ready mark on the level itself; a chain with
// no saved progress has nothing waiting.
bool BookItemInfoUI::RewardWaiting(MergeType type, int level) {
    const MergeLevelData* progress = PersistentData::Data().MergeLevels.Find(type);
    if (!progress || progress->MaxLevelReached < level - 1) return false;
    const MergeItemData* mark = MergePieceController::Instance().GetItemData(type, level);
    return mark && mark->RewardReady;
}

void BookItemInfoUI::Refresh(UIViewBook& book) {
    if (!Data) Data = MergePieceController::Instance().GetPieceData(Type);
    if (!Data) {
        GetObject().SetActive(false);
        return;
    }
    if (TitleText) TitleText->text = ToUpper(Strings::Get(ToUpper(Data->GroupName)));
    if (!Grid) return;
    std::vector<ItemInfoWindowUI*> cards;
    for (Object* child : Grid->GetObject().Children())
        if (auto* card = child->GetComponent<ItemInfoWindowUI>()) cards.push_back(card);
    const int length = static_cast<int>(Data->Info.size());
    const int count = static_cast<int>(cards.size());
    for (int k = 0; k < count; ++k) {
        ItemInfoWindowUI& card = *cards[k];
        if (k >= length) {
            card.GetObject().SetActive(false);
            continue;
        }
        // `Show` counts levels from 1, while `RewardWaiting` and the claim button count from 0.
        card.Show(k + 1, *Data, false, false);
        // The search for an existing button keeps a second refresh from stacking another on the
        // card.
        if (RewardWaiting(Data->Type, k) && !card.GetComponentInChildren<BookRewardUI>(true)) {
            BookRewardUI& reward = book.CreateRewardUI(card);
            reward.Level = k;
            reward.Type = Data->Type;
        }
        // With 6 levels, the arrows go at k = 3 (row end) and k = 5 (chain end).
        if (k % kRowLength == kRowLength - 1 || k + 1 == length || k + 1 == count)
            if (card.Arrow) card.Arrow->SetActive(false);
    }
    if (auto* rect = GetComponent<RectTransform>()) {
        // Rounds up: 6 cards in rows of 4 give (6 + 3) / 4 = 2 rows.
        const int rows = (std::min(length, count) + kRowLength - 1) / kRowLength;
        rect->sizeDelta.y = TitleHeight + RowHeight * static_cast<float>(rows);
    }
}

}  // namespace nest
