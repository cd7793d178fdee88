/*
 * Builds three gallery pages around one holiday bundle: its pop-up, its card in the shop and its
 * button on the home screen. Each page first builds its views and adds the `UIController`, then
 * leaves the rest to a callback given to `OpenLater`. That callback uses `GiveBundle` to set the
 * running holiday on the shared `HolidayIAPController` and hand over the offer, and opens the
 * screen to be shot.
 */
#include "tools/gallery/holiday_pages.h"

#include "economy/top_bar/ui_view_top_layout.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/hud/ui_view_home_layout.h"
#include "foundation/persistence/player_data.h"
#include "foundation/presentation/object_pooler.h"
#include "online/clock/network_time.h"
#include "store/holiday/holiday_iap_controller.h"
#include "store/holiday/iap_holiday_offer.h"
#include "store/holiday/iap_holiday_offer_button.h"
#include "store/holiday/ui_view_holiday_iap.h"
#include "store/holiday/ui_view_holiday_iap_layout.h"
#include "store/shop/ui_view_shop.h"
#include "tools/gallery/room_page.h"
#include "tools/gallery/screen_stage.h"

namespace nest {

namespace {

// The days and hours left on the pages' countdowns.
constexpr double kDaysLeft = 3.4;
// The bundle tier shown: the third, which has gems, energy and three pieces.
constexpr int kTier = 2;
// These are positions in the controller's `holidays` list, counted from 0, not ids that are looked
// up.
constexpr int kSpring = 1;
constexpr int kWinter = 4;
constexpr int kRoom = 1;

/// Makes `holidayId` the running holiday and gives its bundle to the button and the card.
IAPHolidayOffer& GiveBundle(int holidayId) {
    // The holiday view has to exist by now, because its instance is dereferenced without a check.
    // The active holiday must be set before `AddOffer`, which is passed it.
    HolidayIAPController& controller = HolidayIAPController::Instance();
    controller.activeHoliday = &controller.holidays.at(static_cast<std::size_t>(holidayId));
    controller.holidayStart = NetworkTime::Now();
    // The end is 3.4 days from now, which is 3 days, 9 hours and 36 minutes.
    controller.holidayEnd = NetworkTime::Now().AddDays(kDaysLeft);
    IAPHolidayOffer& logic = *UIViewHolidayIAP::Instance()->HolidayOffer;
    logic.AddOffer(logic.Offers.at(kTier), controller.activeHoliday);
    return logic;
}

}  // namespace

void BuildHolidayPopupPage(Scene& scene, int holidayId) {
    Object& ui = BackdropStage(scene);
    // The shop is built first because the card goes into it, and the view takes the card's
    // address. This page has no home button, hence the null.
    BuildUIViewHolidayIAP(ui, &BuildIAPHolidayOfferShop(BuildUIViewShop(ui)), nullptr);
    ui.AddComponent<UIController>();
    OpenLater(scene, [holidayId] {
        IAPHolidayOffer& logic = GiveBundle(holidayId);
        logic.Show(logic.Offers.at(kTier), HolidayIAPController::Instance().activeHoliday,
                   IAPHolidayOffer::OpenType::pop_up, "Gallery");
    });
}

void BuildHolidayShopPage(Scene& scene) {
    Object& ui = BackdropStage(scene);
    BuildUIViewHolidayIAP(ui, &BuildIAPHolidayOfferShop(BuildUIViewShop(ui)), nullptr);
    ui.AddComponent<UIController>();
    OpenLater(scene, [] {
        GiveBundle(kSpring);
        UIViewShop::Open();
    });
}

void BuildHolidayHomeButtonPage(Scene& scene) {
    PlayerData& save = GameSaveStage(scene, kRoom);
    save.Gems = 85;
    save.Energy = 64;
    BuildRoomPage(scene, kRoom, false);
    Object& ui = scene.CreateObject("UI");
    UIViewHome& home = BuildUIViewHome(ui);
    IAPHolidayOfferButton& button = BuildIAPHolidayOfferButton(home);
    // Unlike the other two pages, this one has a home button to pass, so the home view and its
    // button are built first.
    BuildUIViewHolidayIAP(ui, &BuildIAPHolidayOfferShop(BuildUIViewShop(ui)), &button);
    BuildUIViewTop(ui);
    auto& pool = ui.CreateChild("UIPool").AddComponent<ObjectPooler>();
    AddTopBarPools(pool, ui);
    ui.AddComponent<UIController>().UIPool = pool;
    OpenLater(scene, [] {
        UIViewHome::Open();
        GiveBundle(kWinter);
    });
}

}  // namespace nest
