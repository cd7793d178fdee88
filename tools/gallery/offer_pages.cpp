/*
 * Builds the gallery pages that show special offers over a running home screen. Each page function
 * passes OfferStage a callback; OfferStage prepares the save, the room and the views at once, and
 * the callback runs later, after the home has opened. The callbacks reach the offers through the
 * IAPSpecialOffer they are given, and what they capture is held by value because the page function
 * has returned by then.
 */
#include "tools/gallery/offer_pages.h"

#include <functional>

#include "economy/top_bar/ui_view_top_layout.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "foundation/dialogs/ui_view_message_layout.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/hud/ui_view_home_layout.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/presentation/object_pooler.h"
#include "store/offers/iap_special_offer.h"
#include "store/offers/iap_special_offer_button.h"
#include "store/offers/ui_view_special_offer.h"
#include "store/offers/ui_view_special_offer_layout.h"
#include "store/shop/ui_view_shop.h"
#include "tools/gallery/room_page.h"
#include "tools/gallery/screen_stage.h"

namespace nest {

namespace {

/// The second room, where the starter pack has just come.
constexpr int kRoom = 1;
constexpr int kMilestoneOffer = 7;
constexpr int kFlashOffer = 4;
constexpr int kLimitedDeal = 11;

/// The home of the second age with its top bar, the shop, the offers and the message box; `run`
/// sets the offers up once everything has started.
void OfferStage(Scene& scene, std::function<void(IAPSpecialOffer&)> run) {
    // The save is filled in before the room and the views are built, so whatever reads it while
    // being built or started finds these amounts.
    PlayerData& save = GameSaveStage(scene, kRoom);
    save.Currency = 140;
    save.Gems = 85;
    save.Energy = 64;
    save.PurchasedUpgrades = {0, 1, 2};
    BuildRoomPage(scene, kRoom, false);

    Object& ui = scene.CreateObject("UI");
    UIViewHome& home = BuildUIViewHome(ui);
    BuildUIViewTop(ui);
    UIViewShop& shop = BuildUIViewShop(ui);
    // Takes the home and the shop by reference, so both have to be built before it.
    BuildSpecialOffers(ui, home, shop);
    BuildUIViewMessage(ui);
    auto& pool = ui.CreateChild("UIPool").AddComponent<ObjectPooler>();
    AddTopBarPools(pool, ui);
    ui.AddComponent<UIController>().UIPool = pool;
    OpenLater(scene, [run = std::move(run)] {
        UIViewHome::Open();
        // With no offers registered the page still comes out, showing just the home.
        if (IAPSpecialOffer* offers = IAPSpecialOffer::Registered()) run(*offers);
    });
}

}  // namespace

void BuildOfferPopupPage(Scene& scene, bool lastChance) {
    OfferStage(scene, [lastChance](IAPSpecialOffer& offers) {
        const auto offer = offers.GetOffer(kMilestoneOffer);
        offers.AddOffer(offer);
        // Written for both values of `lastChance`, after the offer is added and before it is
        // shown, so the pop-up's state doesn't hang on what the offer held before.
        offer->Expired = lastChance;
        offers.Show(offer, IAPSpecialOffer::OpenType::pop_up, "Gallery");
    });
}

void BuildOfferColumnPage(Scene& scene) {
    OfferStage(scene, [](IAPSpecialOffer& offers) {
        offers.AddOffer(offers.GetOffer(IAPSpecialOffer::kStarterPack));
        offers.AddOffer(offers.GetOffer(kFlashOffer));
    });
}

void BuildOfferShopCardPage(Scene& scene) {
    OfferStage(scene, [](IAPSpecialOffer& offers) {
        offers.AddOffer(offers.GetOffer(kLimitedDeal));
        // The deal is added first, so it is already running when the shop opens over the home.
        UIViewShop::Open();
    });
}

void BuildOfferLastChanceMessagePage(Scene& scene) {
    OfferStage(scene, [](IAPSpecialOffer& offers) {
        const auto offer = offers.GetOffer(IAPSpecialOffer::kStarterPack);
        // The offer is looked up but not added here: the message is asked for directly on the
        // milestone button, and without that button the page stays on the home.
        if (offers.MilestoneButton) offers.MilestoneButton->ShowLastChanceMessage(offer);
    });
}

}  // namespace nest
