/*
 * A tap turns a waiting prize into a recorded debt, saves, and starts the gem's flight, whose end
 * settles the debt. `Level` and `Type` must be set before the tap, since they pick the mark to
 * remove.
 */
#include "home/album/book_reward_ui.h"

#include <algorithm>

#include "economy/rewards/owed_rewards.h"
#include "economy/top_bar/ui_view_top.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/player_data.h"
#include "online/analytics/analytics.h"

namespace nest {

void BookRewardUI::Start() {
    if (Button) Button->OnClick.Add(*this, [this] { Claim(); });
}

void BookRewardUI::Claim() {
    // Owed in the same write that drops the prize, so that a restart during the flight still pays.
    const int owed = OwedRewards::Owe(MergeType::Gems, kGems, "collections", "");
    if (MergeLevelData* progress = PersistentData::Data().MergeLevels.Find(Type))
        std::erase_if(progress->ItemData, [this](const MergeItemData& mark) { return mark.Level == Level; });
    PersistentData::Save(false, false);
    // The callback holds the debt's number by value and not `this`, because this object is
    // destroyed below while the gem may still be flying.
    UIViewTop::ExplodeCurrency(GetTransform().Position(), kGems, MergeType::Gems, kFlightSeconds, {},
                               [owed] { OwedRewards::Pay(owed); });
    Analytics::DDNA_LogEvent_uiInteraction("collect", "album", "bookRewardUI", MergeTypeName(Type),
                                           "Collection", "");
    // Comes last, after the position and `Type` have been read.
    Destroy(GetObject());
}

}  // namespace nest
