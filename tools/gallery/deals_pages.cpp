/*
 * Opens the shop on its deal cards after writing the deals' state into the preferences. The order
 * matters: preferences first, then the shop and its cards, then the UIController that wakes the
 * screens, and last the delayed opening.
 */
#include "tools/gallery/deals_pages.h"

#include "board/merge/catalogue.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/data/preferences.h"
#include "engine/time/clock.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/persistence/persistent_data.h"
#include "store/deals/deal_cards_layout.h"
#include "store/deals/iap_daily_deal.h"
#include "store/deals/iap_weekend_deal.h"
#include "store/shop/ui_view_shop.h"
#include "tools/gallery/screen_stage.h"

namespace nest {

namespace {
/// How long the weekend deal on show has left.
constexpr double kWeekendLeft = 1.5 * 86400;
constexpr double kDailyLeft = 7 * 3600 + 25 * 60;
}  // namespace

void BuildDealsPage(Scene& scene, bool soldOut) {
    Object& ui = BackdropStage(scene);
    Catalogue::Load();
    App& app = scene.GetApp();
    PersistentData::Data().PurchaserData.Band = soldOut ? 4 : 1;
    // The deals read their days from the preferences as they start.
    Preferences& prefs = app.GetPreferences();
    // One reading of the local clock serves both deals, so their remaining times, 36 hours and 7 h
    // 25 min, count from the same moment.
    const DateTime now = app.GetClock().LocalNow();
    prefs.SetString(IAPWeekendDeal::WeekendDealSaveName, now.AddSeconds(kWeekendLeft).ToString());
    prefs.SetInt(IAPWeekendDeal::WeekendSaveName, soldOut ? 2 : 0);
    prefs.SetString(IAPDailyDeal::DailyDealSaveName, now.AddSeconds(kDailyLeft).ToString());
    prefs.SetInt(IAPDailyDeal::DaySaveName, soldOut ? 1 : 4);
    // Written only for the sold-out day; otherwise the key is left untouched.
    if (soldOut) prefs.SetInt(IAPDailyDeal::PurchasedSave, 0);
    BuildDealCards(BuildUIViewShop(ui));
    ui.AddComponent<UIController>();
    OpenLater(scene, [] { UIViewShop::Open(); });
}

}  // namespace nest
