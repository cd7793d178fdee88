/*
 * Sweeps through the design tables in one straight run and keeps no state of its own. Several
 * steps call a loader or accessor and drop what it returns, so the reading itself is the test;
 * others call a check of their own. An exception from one step leaves the function at once, so the
 * tables after it go unread in that launch.
 */
#include "app/content_check.h"

#include "board/feeding/generator_refill_item_data.h"
#include "board/merge/catalogue.h"
#include "economy/daily_missions/mission_data.h"
#include "economy/daily_tasks/daily_task_group.h"
#include "economy/levels/level_controller.h"
#include "economy/tasks/task_list_db.h"
#include "economy/tasks/task_rules.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/render/prop_library.h"
#include "foundation/kit/theme.h"
#include "home/character/character_library.h"
#include "home/daydream/day_dream_data.h"
#include "home/rooms/room_rules.h"
#include "home/vacation/vacation_rules.h"
#include "online/ads/ad_rules.h"
#include "store/holiday/iap_holiday_data.h"
#include "store/item_shop/item_shop_design.h"
#include "store/offers/special_offer_table.h"
#include "store/piggy_bank/piggy_bank_products.h"
#include "store/purchasing/iap_database.h"
#include "store/shop/shop_products.h"
#include "tutorials/controller/tutorial_registry.h"
#include "tutorials/controller/tutorial_rules.h"

namespace nest {

void CheckContent(App& app) {
    Theme::Get(app);
    AdRules::Get();
    // This library is a temporary that is gone after the statement, so the call serves as a trial
    // read of the props folder.
    PropLibrary(app.GetAssets().ContentDir() / "props").LoadAll();
    CharacterLibrary::Of(app).LoadAll();
    Catalogue::Load();
    GeneratorRefillItemData::Get();
    DailyTaskGroup::Get();
    TaskListDb::Main(app);
    room_rules::CheckContent(app);
    vacation_rules::CheckContent(app);
    LevelController::Data();
    daydream_data::Main(app);
    task_rules::CheckContent(app);
    DailyMissionDesign::Main();
    HolidayDesign::Read();
    tutorial_registry::Main();
    tutorial_rules::CheckContent(app);
    SpecialOfferTable::CheckContent();
    PiggyBankProducts::Get();
    ItemShopDesign::Read();
    // Reads two tables because the shop's products are checked against the purchase database.
    ShopProducts::Read().Check(IAPDatabase::Read());
}

}  // namespace nest
