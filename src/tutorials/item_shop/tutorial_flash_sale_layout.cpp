#include "tutorials/item_shop/tutorial_flash_sale_layout.h"

#include "engine/core/object.h"
#include "tutorials/controller/tutorial_sequence_record.h"
#include "tutorials/display/tutorial_items.h"
#include "tutorials/item_shop/tutorial_flash_sale.h"

namespace nest {

namespace {
// Under the top bar, clear of the board's button strip that the finger points at.
constexpr float kBoardCardDrop = 330;
// Low on the shop, below the sale the list has glided to.
constexpr float kShopCardLift = 120;
}  // namespace

TutorialSequence& BuildTutorialFlashSale(Object& object, const TutorialSequenceRecord& /*record*/) {
    auto& seq = object.AddComponent<TutorialFlashSale>();
    AddSpeechCard(AddItem(seq, "OpenShop"), "TUT_FLASH_SALE_1", CardPlace::Top, kBoardCardDrop);
    Object& intro = AddItem(seq, "MeetFlashSale");
    AddCatcher(intro, seq);
    AddSpeechCard(intro, "TUT_FLASH_SALE_2", CardPlace::Bottom, kShopCardLift, true);
    AddSpeechCard(AddItem(seq, "TakeFreeItem"), "TUT_FLASH_SALE_3", CardPlace::Bottom, kShopCardLift);
    return seq;
}

}  // namespace nest
