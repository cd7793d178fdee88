/*
 * Shows one requirement of a task: Setup binds the slot to its tracking, and Refresh redraws
 * picture, count, check mark and tap handler from it.
 */
#include "economy/task_cards/merge_object_ui.h"

#include <string>

#include "board/merge/merge_piece_controller.h"
#include "board/merge/piece_data.h"
#include "board/merge_info/ui_view_merge_info.h"
#include "economy/tasks/task_controller.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace nest {

namespace {
constexpr int kIconPixels = 240;
}  // namespace

void MergeObjectUI::OnEnable() {
    Icon.Retake();
    CountText.Retake();
    InfoButton.Retake();
    CheckIcon.Retake();
}

void MergeObjectUI::Setup(const TaskItemTracking& tracking) {
    GetObject().SetActive(true);
    // Only the address is kept, so later refreshes see new progress. The tracking must stay alive
    // and in place until another Setup replaces it.
    itemTracking_ = &tracking;
    Refresh();
}

void MergeObjectUI::Refresh() {
    if (!itemTracking_) return;
    const TaskItemTracking& item = *itemTracking_;
    if (CountText) {
        CountText->text = std::to_string(item.Items.size()) + "/" + std::to_string(item.Req.Count);
        // A single piece needs no count; for 3 wanted with 1 on hand the text is "1/3".
        CountText->GetObject().SetActive(item.Req.Count > 1);
    }
    const MergePieceController* merge = MergePieceController::Registered();
    const PieceData* data = merge ? merge->GetPieceData(item.Req.RequestedType) : nullptr;
    const int level = item.Req.RequestedLevel;
    if (Icon && data && level >= 0 && level < static_cast<int>(data->Info.size()))
        Icon->SetSprite(App::Current().GetAssets().GetSprite(data->Info[static_cast<std::size_t>(level)].Icon,
                                                             kIconPixels));
    if (InfoButton) {
        // Refresh runs repeatedly, so the previous handler goes first. Otherwise handlers would
        // pile up, the older ones holding an earlier piece and level.
        InfoButton->OnClick.RemoveOwner(*this);
        InfoButton->OnClick.Add(*this, [data, level] {
            if (data) UIViewMergeInfo::DisplayMergeInfo(data, level);
        });
    }
    if (CheckIcon) CheckIcon->SetActive(item.Completed);
}

}  // namespace nest
