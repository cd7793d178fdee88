#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "foundation/records/merge_type.h"
#include "foundation/timing/time_tracker.h"
#include "store/item_shop/item_shop_data.h"

namespace nest {

class ItemPurchaseButton;
class Text;
class Transform;

/// The shop's flash sale: deals a row of pieces for gems every 15 minutes, first what the open
/// tasks ask for, then pieces of the early chains (every chain for older players), then boosters.
class ItemShopController : public Component {
public:
    static constexpr int SecondsToRefresh = 900;
    static constexpr const char* ItemShopSave = "ItemShopTimestamp";
    static constexpr const char* ItemSaveName = "ItemPurchase_";
    /// Task slots at most, one per tracked task.
    static constexpr int kMaxTaskSlots = 3;
    /// A slot sells 1 to this many times.
    static constexpr int kMaxUses = 5;
    /// The chains used by the random slots never exceed this many.
    static constexpr int kMaxGenCap = 6;
    /// Players older than this see every chain, up to `kOlderMaxLevel` levels.
    static constexpr int kOlderAge = 4;
    static constexpr int kOlderMaxLevel = 6;
    /// A draw that keeps meeting pieces already dealt takes the last one after this many tries, so
    /// that a deal always ends (two tasks asking for the same level-0 piece, a single booster).
    static constexpr int kMaxDraws = 32;

    /// Raised after a refresh has dealt new slots.
    Event<> OnItemsDealt;

    std::string ItemShopTimestamp;
    Handle<Text> TimerText;
    std::vector<Handle<ItemPurchaseButton>> Items;
    std::vector<int> MergeTypes;
    std::vector<int> BoosterTypes;
    std::vector<ItemShopData> ExcludeList;
    nest::TimeTracker TimeTracker;
    int MaxGen = 3;
    int MaxLevel = 4;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnFocus(bool focused) override;

    void ForceReplaceItem(MergeType type, int level, int slot, int gemCost);
    /// Where the lesson's finger points for `slot`; null for a slot that does not exist.
    Transform* GetItemPosition(int slot) const;
    /// Deals every slot that has no saved piece.
    void SetupItems();
    /// A new deal: new refresh time, every slot drawn again, the shop's badges on.
    void Refresh();

private:
    void CheckTimer();
    ItemShopData DrawTaskPiece(int task);
    ItemShopData DrawRandomPiece();
    ItemShopData DrawBooster();
    bool Excluded(const ItemShopData& piece) const;
};

}  // namespace nest
