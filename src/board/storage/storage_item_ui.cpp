/*
 * Shows one stored record in a slot of the storage view and handles the taps on it. Setup fills or
 * empties the slot, and both click handlers do nothing while it is empty. A tap on the piece hands
 * its record to StorageController if the board has room, and otherwise shows a message.
 */
#include "board/storage/storage_item_ui.h"

#include "board/board_screen/ui_view_board.h"
#include "board/grid/board.h"
#include "board/info_panel/item_info_panel.h"
#include "board/merge/merge_piece_controller.h"
#include "board/merge_info/ui_view_merge_info.h"
#include "board/storage/storage_controller.h"
#include "board/storage/ui_view_storage.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/localization/strings.h"
#include "foundation/records/save_piece_data.h"

namespace nest {

namespace {
constexpr float kIconUnits = 150;
}  // namespace

void StorageItemUI::Start() {
    if (AddToBoardButton) AddToBoardButton->OnClick.Add(*this, [this] { OnClick(); });
    if (InfoButton) InfoButton->OnClick.Add(*this, [this] { OnInfoClick(); });
}

void StorageItemUI::Setup(std::shared_ptr<SavePieceData> data) {
    MyPieceData = std::move(data);
    const bool filled = MyPieceData != nullptr;
    // Slots are reused, so each part is switched both ways: a slot emptied since the last call
    // must lose its picture and its buttons.
    if (AddToBoardButton) AddToBoardButton->SetEnabled(filled);
    if (InfoButton) InfoButton->GetObject().SetActive(filled);
    if (InfoIcon) InfoIcon->SetEnabled(filled);
    if (Icon) Icon->SetEnabled(filled);
    if (!filled || !Icon) return;
    const PieceData* piece = MergePieceController::Instance().GetPieceData(MyPieceData->Type);
    // An unknown type or a level outside the table leaves the sprite as it was. With 5 entries,
    // levels 0 to 4 pass.
    if (!piece || MyPieceData->Level < 0 || MyPieceData->Level >= static_cast<int>(piece->Info.size()))
        return;
    Icon->SetSprite(App::Current().GetAssets().GetSprite(piece->Info[MyPieceData->Level].Icon, kIconUnits));
}

void StorageItemUI::OnInfoClick() {
    if (!MyPieceData) return;
    UIViewMergeInfo::DisplayMergeInfo(MergePieceController::Instance().GetPieceData(MyPieceData->Type),
                                      MyPieceData->Level);
}

void StorageItemUI::OnClick() {
    if (!MyPieceData) return;
    UIViewBoard* screen = UIViewBoard::Instance();
    // Comes before the board is asked for room, so the answer takes in whatever this call changes.
    if (screen && screen->GetItemInfoPanel()) screen->GetItemInfoPanel()->DeleteSoldPiece();
    if (!Board::Instance().IsBoardFull(nullptr)) {
        // The slot is emptied before the record is handed over, so another tap stops at the null
        // check and cannot spawn the piece twice.
        std::shared_ptr<SavePieceData> record = std::move(MyPieceData);
        MyPieceData = nullptr;
        StorageController::Instance().AddToBoardFromStorage(record);
        UIViewStorage::Close();
        return;
    }
    // On a full board the record stays in its slot, and the message appears at the slot's centre.
    if (screen) {
        const auto* rect = GetComponent<RectTransform>();
        screen->ShowMessage(Strings::Get("BOARD_FULL"),
                            rect ? glm::vec3(rect->CanvasCenter(), 0) : glm::vec3{}, false);
    }
}

}  // namespace nest
