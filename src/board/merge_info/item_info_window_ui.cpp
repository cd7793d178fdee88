/*
 * Fills one level card in two steps: picture, number and base colour come first, then the save's
 * seen state picks between picture and question mark. `highlighted` and `overwriteShow` both
 * overrule an unseen level, but of the two only a highlight changes the colour and can add a mark
 * to the save.
 */
#include "board/merge_info/item_info_window_ui.h"

#include "board/merge/merge_piece_controller.h"
#include "board/merge/piece_data.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/ui/image.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/player_data.h"
#include "foundation/records/merge_item_data.h"

namespace nest {

namespace {
constexpr float kIconUnits = 150;
}  // namespace

void ItemInfoWindowUI::Show(int level, const PieceData& data, bool highlighted, bool overwriteShow) {
    GetObject().SetActive(true);
    // Back on with every call, so a caller that wants no arrow must hide it after `Show`.
    if (Arrow) Arrow->SetActive(true);
    if (Icon && level >= 1 && level <= static_cast<int>(data.Info.size()))
        Icon->SetSprite(App::Current().GetAssets().GetSprite(data.Info[level - 1].Icon, kIconUnits));
    if (LevelText) LevelText->text = std::to_string(level);
    if (Window) Window->color = StartColor;

    const bool seen = MergePieceController::Instance().HasSeenItem(data.Type, level);
    if (!overwriteShow && !seen && !highlighted) {
        ShowQuestion();
        return;
    }
    if (highlighted) {
        if (Window) Window->color = HighLightColor;
        // Looking a level up counts as having seen it; the mark goes out with the next save.
        if (!overwriteShow && !seen)
            PersistentData::Data().MergeLevels[data.Type].ItemData.push_back(MergeItemData{level, false});
    }
    if (Icon) Icon->GetObject().SetActive(true);
    if (QuestionMark) QuestionMark->SetActive(false);
}

void ItemInfoWindowUI::ShowQuestion() {
    GetObject().SetActive(true);
    if (Icon) Icon->GetObject().SetActive(false);
    if (QuestionMark) QuestionMark->SetActive(true);
}

}  // namespace nest
