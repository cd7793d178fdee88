/*
 * Runs one shop slot: restores or records its deal, prices it in gems and carries out the
 * purchase. Setup is the entry point and may run again on the same slot with another id, which
 * switches the slot to another set of saved keys. A purchase goes from OnClick through the wallet
 * and the reward controller, then lowers the saved count. ShowRemaining brings the widgets in line
 * with Uses and has to follow every change of it.
 */
#include "store/item_shop/item_purchase_button.h"

#include <cmath>

#include "board/board_screen/ui_view_board.h"
#include "board/merge/catalogue.h"
#include "board/merge/merge_piece_controller.h"
#include "board/merge/piece_data.h"
#include "board/merge_info/ui_view_merge_info.h"
#include "economy/rewards/reward_controller.h"
#include "economy/task_cards/card_flights.h"
#include "economy/top_bar/move_to_ui.h"
#include "economy/wallets/currency_manager.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/data/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "store/item_shop/item_shop_controller.h"
#include "store/shop/ui_view_shop.h"

namespace nest {

std::string ItemPurchaseButton::SaveName() const {
    return ItemShopController::ItemSaveName + std::to_string(Id);
}

void ItemPurchaseButton::Setup(MergeType type, int level, int uses, int id) {
    Id = id;
    Preferences& prefs = App::Current().GetPreferences();
    const std::string key = SaveName();
    // The count's key marks a slot as dealt, and then the saved values win over the arguments. A
    // sold-out slot keeps its key with 0 in it, so it stays sold out after a restart.
    if (prefs.HasKey(key)) {
        Uses = prefs.GetInt(key);
        Type = static_cast<MergeType>(prefs.GetInt(key + "_Type"));
        Level = prefs.GetInt(key + "_Level");
    } else {
        Uses = uses;
        Type = type;
        Level = level;
        prefs.SetInt(key, Uses);
        prefs.SetInt(key + "_Type", static_cast<int>(Type));
        prefs.SetInt(key + "_Level", Level);
        prefs.Save();
    }
    ShowRemaining();
    if (Icon) ShowPicture(*Icon, PieceIcon(Type, Level), Icon->Rect().Size().y);
    const PieceData* data = Catalogue::Find(Type);
    Cost = {};
    // The price depends on rarity and level, where the rarity itself is worked out from the
    // piece's base rarity and the level. A type the catalogue doesn't know counts as base rarity
    // 1.
    Cost.Gems = MergePieceController::GetGemStorePrice(
        MergePieceController::GetRarity(data ? data->Rarity : 1, Level), Level);
    if (CostText) CostText->text = Cost.MakeString();
    if (InfoButton) {
        // Setup runs again on every new deal, so the old handler goes first; otherwise one tap
        // would fire several times. The handler reads Type and Level at the tap, not at this
        // moment.
        InfoButton->OnClick.RemoveOwner(*this);
        InfoButton->OnClick.Add(*this,
                                [this] { UIViewMergeInfo::DisplayMergeInfo(Catalogue::Find(Type), Level); });
    }
    if (PurchaseButton) {
        PurchaseButton->OnClick.RemoveOwner(*this);
        PurchaseButton->OnClick.Add(*this, [this] { OnClick(); });
    }
}

// Has to come after Setup, which works out the price afresh. The new price is not saved.
void ItemPurchaseButton::OverwriteCost(int gems) {
    Cost = {};
    Cost.Gems = gems;
    if (CostText) CostText->text = Cost.MakeString();
}

void ItemPurchaseButton::Delete() {
    // Removing the count's key is enough to forget the deal: the type and level entries stay
    // behind, but they are read only when this key exists, and the next Setup writes over them.
    App::Current().GetPreferences().DeleteKey(SaveName());
}

void ItemPurchaseButton::OnClick() {
    // Too few gems: the shop scrolls to its gem offers, and neither the wallet nor the slot
    // changes.
    if (!CurrencyManager::CanAfford(Cost)) {
        UIViewShop* shop = UIViewShop::Instance();
        if (shop && PurchaseButton) shop->ScrollToGems(PurchaseButton->GetTransform());
        return;
    }
    CurrencyManager::Use(Cost, kSpendSource, "");
    RewardController::Instance().GiveReward(Type, Level, "", kRewardSource);
    --Uses;
    Preferences& prefs = App::Current().GetPreferences();
    // Only the count is written, as Setup has already stored type and level. SaveName follows Id,
    // so a forced piece counts down under its own key.
    prefs.SetInt(SaveName(), Uses);
    prefs.Save();
    ShowRemaining();
    UIViewBoard* board = UIViewBoard::Instance();
    const UIViewHome* home = UIViewHome::Instance();
    // The flight to the board button is just for show; the reward has already been given, so a
    // missing board, home view or icon costs the player nothing.
    if (board && home && Icon)
        if (MoveToUI* flight = board->CreateMoveToUI())
            flight->BoardSprite(PieceIcon(Type, Level), glm::vec3(Icon->Rect().CanvasCenter(), 0),
                                home->GetBoardButtonPos(), kFlightSeconds, nullptr);
    if (SoundController* sound = SoundController::Registered())
        sound->PlaySound(SoundType::PurchaseFromStore);
}

void ItemPurchaseButton::ShowRemaining() {
    if (RemainingText) RemainingText->text = std::to_string(Uses) + " " + Strings::Get("LEFT");
    // With one use left, a purchase brings Uses to 0, which raises the banner and disables both
    // buttons. OnClick doesn't look at Uses, so the disabled button is what ends the sale.
    const bool soldOut = Uses <= 0;
    if (SoldOutBanner) SoldOutBanner->SetActive(soldOut);
    if (PurchaseButton) PurchaseButton->interactable = !soldOut;
    if (InfoButton) InfoButton->interactable = !soldOut;
}

}  // namespace nest
