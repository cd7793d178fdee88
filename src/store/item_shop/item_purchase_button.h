#pragma once

#include <string>

#include "economy/wallets/cost.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/records/merge_type.h"

namespace nest {

class Button;
class Image;
class Object;
class Text;

/// One slot of the item shop: a piece for gems, a few times over, until it is sold out. What the
/// slot holds and how many are left live in the preferences, so that a deal survives a restart.
class ItemPurchaseButton : public Component {
public:
    /// The id a piece forced into a slot (the item-shop lesson) is saved under.
    static constexpr int kForcedId = 999;
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr const char* kSpendSource = "shop item purchase";
    static constexpr const char* kRewardSource = "FlashSale";

    int Id = 0;
    Handle<Text> RemainingText;
    Handle<Button> PurchaseButton;
    Handle<Text> CostText;
    Handle<Button> InfoButton;
    Handle<Object> SoldOutBanner;
    Handle<Image> Icon;
    int Uses = 5;
    MergeType Type = MergeType::None;
    int Level = 0;
    nest::Cost Cost;

    /// "ItemPurchase_" and the id: purchases left; the slot is dealt while it exists.
    std::string SaveName() const;
    /// Shows the slot's saved piece, or deals it `type` at `level` with `uses` purchases.
    void Setup(MergeType type, int level, int uses, int id);
    void OverwriteCost(int gems);
    /// Forgets the slot's deal.
    void Delete();
    void OnClick();

private:
    void ShowRemaining();
};

}  // namespace nest
