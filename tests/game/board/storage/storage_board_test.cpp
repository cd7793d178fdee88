// Pieces go into storage from the board and come back out through the storage view, across a
// restart; the view sells slots up to sixteen.
#include <gtest/gtest.h>

#include "board/storage/storage_controller.h"
#include "board/storage/storage_item_ui.h"
#include "board/storage/ui_view_storage.h"
#include "economy/top_bar/popup_text.h"
#include "economy/wallets/currency_manager.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/persistence/player_data.h"
#include "tests/game/board/generators/piece_kinds_fixture.h"

namespace nest {
namespace {

// Moves pieces between the board and storage through the real view and steps frames so that each
// click takes effect. The helpers read the live scene on every call, and the tests open the view
// and run two frames before they use the slot helpers. Results are checked on both sides, in what
// the view shows and in the saved data, and a restart tells saved state from state that is merely
// in memory.
class StorageBoardTest : public testing::PieceKindsTest {
protected:
    StorageController& Storage() { return StorageController::Instance(); }
    UIViewStorage& View() { return *UIViewStorage::Instance(); }
    // Children without a StorageItemUI are skipped, so an index counts slots and not children.
    // Hidden slots are included, which is why the number on show is counted separately.
    std::vector<Object*> Slots() {
        std::vector<Object*> slots;
        for (Object* child : View().Container->GetObject().Children())
            if (child->GetComponent<StorageItemUI>()) slots.push_back(child);
        return slots;
    }
    int ShownSlots() {
        int shown = 0;
        for (Object* slot : Slots()) shown += slot->ActiveSelf() ? 1 : 0;
        return shown;
    }
    StorageItemUI& Slot(int i) { return *Slots().at(i)->GetComponent<StorageItemUI>(); }
    bool MessageShown(const std::string& text) {
        for (PopupText* popup : App::Current().GetScenes().Current()->FindObjectsOfType<PopupText>())
            if (popup->Text && popup->Text->text == text) return true;
        return false;
    }
};

TEST_F(StorageBoardTest, AStoredPieceWaitsAcrossARestartAndComesBackOntoTheBoard) {
    BoardPiece& piece = Put(MergeType::BoxItem, 2, 0, 0);
    // Holding the shared pointer lets the checks below follow this very record after its piece has
    // left the board.
    const std::shared_ptr<SavePieceData> record = piece.GetSavePieceData();
    ASSERT_TRUE(Storage().HasRoom());
    Storage().AddToStorage(piece);
    Frames(2);
    EXPECT_FALSE(Tile(0, 0).HasPiece());
    EXPECT_EQ(record->Locked, LockState::Storage);
    const auto& saved = PersistentData::Data().SavePieceData;
    // The count compares pointers: zero would mean storing dropped the record from the save, two
    // that it was added again.
    EXPECT_EQ(std::count(saved.begin(), saved.end(), record), 1);

    RestartGame();
    ASSERT_EQ(Storage().InStorage.size(), 1u);
    EXPECT_EQ(Storage().InStorage[0]->Type, MergeType::BoxItem);
    EXPECT_EQ(CountOnBoard(MergeType::BoxItem, 2), 0);

    UIViewStorage::Open();
    Frames(2);
    EXPECT_EQ(ShownSlots(), 3);
    EXPECT_TRUE(Slot(0).Icon->Enabled());
    EXPECT_FALSE(Slot(1).Icon->Enabled());
    Slot(0).AddToBoardButton->OnClick();
    Frames(60);
    EXPECT_FALSE(UIViewStorage::IsOpen());
    EXPECT_TRUE(Storage().InStorage.empty());
    BoardPiece* out = Tile(3, 4).BoardPiece.Get();
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->Data->Type, MergeType::BoxItem);
    EXPECT_EQ(out->Level, 2);
    EXPECT_EQ(out->LockState, LockState::None);

    // A second restart shows that both halves of the move were saved. Otherwise the piece could
    // come back in storage, or be missing from the board.
    RestartGame();
    EXPECT_TRUE(Storage().InStorage.empty());
    EXPECT_EQ(CountOnBoard(MergeType::BoxItem, 2), 1);
}

TEST_F(StorageBoardTest, OnAFullBoardAStoredPieceStaysAndTheBoardSaysItIsFull) {
    BoardPiece& piece = Put(MergeType::PresentItem, 1, 0, 0);
    Storage().AddToStorage(piece);
    // Filling comes after storing, because storing frees tile 0,0 and the piece could return
    // there.
    FillBoard();
    UIViewStorage::Open();
    Frames(2);
    Slot(0).AddToBoardButton->OnClick();
    Frames(2);
    EXPECT_TRUE(UIViewStorage::IsOpen());
    EXPECT_EQ(Storage().InStorage.size(), 1u);
    EXPECT_EQ(CountOnBoard(MergeType::PresentItem, 1), 0);
    EXPECT_TRUE(MessageShown(Strings::Get("BOARD_FULL")));
}

TEST_F(StorageBoardTest, SlotsAreBoughtOneAtATimeUpToSixteen) {
    UIViewStorage::Open();
    Frames(2);
    int total = 0;
    // A price is looked up by the number of slots already owned, so GetCost(3) is the price of the
    // fourth slot. The gems cover the purchases exactly, and one overcharge would leave a later
    // slot unaffordable.
    for (int owned = 3; owned < StorageController::kMaxSlots; ++owned) total += Storage().GetCost(owned).Gems;
    CurrencyManager::SetGems(total);
    for (int owned = 3; owned < StorageController::kMaxSlots; ++owned) {
        // The label is compared before the click, while it still shows the price for the current
        // count.
        EXPECT_EQ(View().CostText->text, Storage().GetCost(owned).MakeString());
        View().PurchaseButton->OnClick();
        Frames(1);
        EXPECT_EQ(PersistentData::Data().StorageSpace, owned + 1);
        EXPECT_EQ(ShownSlots(), owned + 1);
    }
    EXPECT_EQ(CurrencyManager::Gems(), 0);
    EXPECT_EQ(Storage().MaxStorage, StorageController::kMaxSlots);
    EXPECT_FALSE(View().PurchaseSlot->ActiveSelf());

    RestartGame();
    EXPECT_EQ(Storage().MaxStorage, StorageController::kMaxSlots);
}

TEST_F(StorageBoardTest, ASlotThatCannotBePaidForChangesNothing) {
    CurrencyManager::SetGems(0);
    UIViewStorage::Open();
    Frames(2);
    View().PurchaseButton->OnClick();
    Frames(60);
    // A refused purchase must leave both the saved count and the visible slots at the starting
    // three.
    EXPECT_EQ(PersistentData::Data().StorageSpace, 3);
    EXPECT_EQ(ShownSlots(), 3);
    EXPECT_TRUE(MessageShown(Strings::Get("NEED_GEMS")));
}

}  // namespace
}  // namespace nest
