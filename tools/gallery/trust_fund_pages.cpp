/*
 * Sets up three trust fund screens in one order: a shared stage, then the state to show, then the
 * UI controller, then the window. That state goes straight into the shared persistent data or the
 * preferences, so it is in place before the controller is added. Opening is left to OpenLater,
 * whose callbacks capture nothing and look up the live instance when they run.
 */
#include "tools/gallery/trust_fund_pages.h"

#include "board/merge/catalogue.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/data/preferences.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/timing/timer.h"
#include "online/clock/network_time.h"
#include "store/shop/ui_view_shop.h"
#include "store/trust_fund/shop_trust_fund_ui.h"
#include "store/trust_fund/trust_fund_collect_window.h"
#include "store/trust_fund/trust_fund_controller.h"
#include "store/trust_fund/ui_view_trust_fund.h"
#include "store/trust_fund/ui_view_trust_fund_layout.h"
#include "tools/gallery/screen_stage.h"

namespace nest {

namespace {

/// The screen, its controller and the UI root's controller over the warm backdrop.
Object& Stage(Scene& scene) {
    Object& ui = BackdropStage(scene);
    Catalogue::Load();
    BuildUIViewTrustFund(ui);
    scene.CreateObject("TrustFundController").AddComponent<TrustFundController>();
    return ui;
}

}  // namespace

void BuildTrustFundPurchasePage(Scene& scene, bool enrolled) {
    Object& ui = Stage(scene);
    // Without enrolment the plan stays exactly as the save data holds it.
    if (enrolled) {
        // Five days in, today's claim taken: the card counts down to the reset.
        TrustFundSaveData& plan = PersistentData::Data().TrustFund;
        plan.Activated = true;
        plan.DaysClaimed = 5;
        plan.CanClaim = false;
        // Worked out from the time left when the page is built: two hours before the reset, 7200
        // seconds are added.
        plan.ClaimTimestamp =
            Timer::AddSecondsTo("", static_cast<float>(NetworkTime::GetSecondsToDailyReset()));
    }
    ui.AddComponent<UIController>();
    OpenLater(scene, [] { UIViewTrustFund::Instance()->ShowPurchaseWindow(); });
}

void BuildTrustFundCollectPage(Scene& scene) {
    Object& ui = Stage(scene);
    PersistentData::Data().TrustFundMega.Activated = true;
    PersistentData::Data().TrustFundMega.CanClaim = true;
    ui.AddComponent<UIController>();
    OpenLater(scene, [] {
        UIViewTrustFund::Instance()->CollectWindow->Setup(TrustFundController::Instance().MegaTrustFundData);
    });
}

void BuildTrustFundShopPage(Scene& scene) {
    Object& ui = Stage(scene);
    scene.GetApp().GetPreferences().SetInt(TrustFundController::kPopupPref, 1);
    UIViewShop& shop = BuildUIViewShop(ui);
    // The shop has to be built first, because this UI goes into one of its sections, found by
    // using the enum value as an index.
    BuildShopTrustFundUI(*shop.Sections[static_cast<std::size_t>(ShopSection::TrustFund)]);
    ui.AddComponent<UIController>();
    OpenLater(scene, [] { UIViewShop::Open(); });
}

}  // namespace nest
