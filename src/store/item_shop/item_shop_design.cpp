/*
 * Loads the item shop's tables from the content directory and checks them against the piece
 * catalogue before the shop is built. The checks carry the assumptions that the dealing code
 * makes, so a bad table stops at load with the field's name instead of producing a broken slot
 * later.
 */
#include "store/item_shop/item_shop_design.h"

#include "board/merge/catalogue.h"
#include "board/merge/piece_data.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "foundation/design/design_file.h"
#include "store/item_shop/item_shop_controller.h"

namespace nest {

ItemShopDesign ItemShopDesign::Read() {
    const std::string path = (App::Current().GetAssets().ContentDir() / kPath).string();
    ItemShopDesign design = design_file::Read<ItemShopDesign>(design_file::ReadText(path), path);
    // Two booster slots and at least one slot for the chains.
    if (design.Slots < 3) design_file::Fail(path, "Slots", "a deal needs at least 3 slots");
    if (design.MergeTypes.empty()) design_file::Fail(path, "MergeTypes", "no piece chains");
    if (design.BoosterTypes.empty()) design_file::Fail(path, "BoosterTypes", "no boosters");
    for (const auto* list : {&design.MergeTypes, &design.BoosterTypes}) {
        const char* field = list == &design.MergeTypes ? "MergeTypes" : "BoosterTypes";
        for (int type : *list) {
            // Fail must not return here, because the next check reads through data.
            const PieceData* data = Catalogue::Find(static_cast<MergeType>(type));
            if (!data) design_file::Fail(path, field, "unknown kind " + std::to_string(type));
            // Older players are dealt every level up to the top one the sale offers.
            if (data->MaxLevel < ItemShopController::kOlderMaxLevel - 1)
                design_file::Fail(path, field, "kind " + std::to_string(type) + " is too short for the sale");
        }
    }
    return design;
}

}  // namespace nest
