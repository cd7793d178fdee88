// The shop played through the driver: where it opens, its badges, the gem packs and their prices,
// the remove-ads card and the restore button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_game_test.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/player_data.h"
#include "store/item_shop/item_shop_controller.h"
#include "store/purchasing/iap_data.h"
#include "store/shop/iap_button.h"
#include "store/shop/iap_restore_purchase.h"
#include "store/shop/remove_ads_button.h"
#include "store/shop/ui_view_shop.h"

namespace nest {
namespace {

// Acts on the shop with driver commands such as "tap" and "wait", then reads the live view
// directly. The helpers dereference the view without a check, so a test calls Start first.
class ShopTest : public testing::BoardGameTest {
protected:
    static UIViewShop& Shop() { return *UIViewShop::Instance(); }
    // The scroll's vertical place: 1 is the top of the shop, 0 its foot, where the gem packs are.
    static float Position() { return Shop().Scroll->NormalizedPosition().y; }
    void OpenFromBoard() {
        Run("tap ShopButton");
        Run("wait 1");
        // A failed ASSERT in a helper leaves the helper alone; the calling test carries on with
        // its next line.
        ASSERT_TRUE(UIViewShop::IsOpen());
    }
    void CloseShop() {
        Run("tap CloseButton");
        Run("wait 1");
        ASSERT_FALSE(UIViewShop::IsOpen());
    }
    static bool AnyBadge() {
        // Entries may be empty, hence the null check. An empty list also yields false, so the
        // badge test first checks that there are two.
        for (const auto& badge : Shop().ShopNotifications)
            if (badge && badge->ActiveSelf()) return true;
        return false;
    }
    template <class T>
    static T& Card(ShopSection section) {
        // T must be a component on the section's own object, since the result is dereferenced
        // unchecked.
        return *UIViewShop::Section(section)->GetObject().GetComponent<T>();
    }
    /// The n-th gem pack, from 1.
    static IAPButton& Pack(int n) {
        std::vector<IAPButton*> packs;
        UIViewShop::Section(ShopSection::GemPacks)->GetObject().GetComponentsInChildren(packs, true);
        // at() throws for a number past the last pack, and for 0 too, because -1 becomes a huge
        // index.
        return *packs.at(static_cast<std::size_t>(n - 1));
    }
};

TEST_F(ShopTest, OpensAtTheTopUnlessTheSaleDealtNewSlotsAndThenClearsTheBadges) {
    Start();
    ASSERT_EQ(Shop().ShopNotifications.size(), 2u);
    EXPECT_FALSE(AnyBadge());
    OpenFromBoard();
    EXPECT_FLOAT_EQ(Position(), 1) << "an ordinary visit starts at the top";
    CloseShop();

    // A refresh shows the badges: the next visit lands at the foot and clears them.
    Shop().ItemShop->Refresh();
    EXPECT_TRUE(AnyBadge());
    OpenFromBoard();
    EXPECT_FLOAT_EQ(Position(), 0);
    // Opening the shop is what clears the badges, so the landing place had to be chosen from them
    // before that.
    EXPECT_FALSE(AnyBadge());
    CloseShop();
    OpenFromBoard();
    EXPECT_FLOAT_EQ(Position(), 1) << "the badges are gone, so the top again";
    EXPECT_TRUE(driver_->Execute("look").Find("errors")->Items().empty());
}

// Starts the glide from the top and samples it midway and after its end.
TEST_F(ShopTest, ShortOfGemsGlidesToTheGemPacksInHalfASecondAndSaysSo) {
    Start();
    OpenFromBoard();
    Shop().ScrollToGems(Shop().CloseButton->GetTransform());
    bool told = false;
    // Looked up before any wait, so the notice must appear together with the scroll. The result is
    // kept in a variable because the loop walks a list inside it.
    const JsonValue look = Run("look");
    for (const JsonValue& text : look.Find("texts")->Items())
        told = told || (text.GetString() && *text.GetString() == "You need more gems!");
    EXPECT_TRUE(told);
    Run("wait 0.25");
    // Halfway through the half second an even glide would be at 0.5; the wide limits leave room
    // for easing and frame steps.
    EXPECT_GT(Position(), 0.2f);
    EXPECT_LT(Position(), 0.8f);
    // 0.25 + 0.35 = 0.6 seconds, just past the end of the glide.
    Run("wait 0.35");
    EXPECT_FLOAT_EQ(Position(), 0);
}

TEST_F(ShopTest, AGemPackGrantsItsGemsAndClosesTheShop) {
    Start();
    const int before = PersistentData::Data().Gems;
    OpenFromBoard();
    // The packs lie at the foot, so the scroll is put there and given time before the buy button
    // is looked for as a target.
    Shop().Scroll->SetVerticalNormalizedPosition(0);
    Run("wait 0.2");
    ASSERT_TRUE(HasTarget("GemPackBuy3"));
    // Read from the pack's data, so the test follows a change in the pack sizes. The check below
    // rules out a pack of 0, which would pass without granting anything.
    const int gems = Pack(3).Data->Gems;
    ASSERT_GT(gems, 0);
    EXPECT_EQ(Pack(3).AmountText->text, "+" + std::to_string(gems));
    Run("tap GemPackBuy3");
    PayOnSheet();
    Run("wait 0.5");
    EXPECT_EQ(PersistentData::Data().Gems, before + gems);
    // The gems must be in the save file too, not just in memory.
    EXPECT_EQ(OnDisk().Gems, before + gems);
    EXPECT_FALSE(UIViewShop::IsOpen());
}

// The store connection of this build is ready from the start, so the offline case (no store yet)
// is the purchase layer's to test. Here: the list price until the first frame, the store's after.
TEST_F(ShopTest, CardsShowTheListPriceUntilTheStoreTellsItsOwn) {
    Start();
    IAPButton& pack = Pack(2);
    // Setup is called by hand and no frame follows, which freezes the card in its state before the
    // store's price arrives.
    pack.Setup();
    EXPECT_EQ(pack.PriceText->text, "4.99") << "a bare number, no currency sign";
    RemoveAdsButton& ads = Card<RemoveAdsButton>(ShopSection::RemoveAds);
    ads.Setup();
    // The remove-ads card adds the dollar sign to its list price; the gem pack does not.
    EXPECT_EQ(ads.PriceText->text, "$4.99");
    EXPECT_FALSE(pack.priceLocal);
    // Enough for a frame to run, in which the cards take over the store's price. For the pack the
    // number stays 4.99 and the sign is what changes.
    Run("wait 0.1");
    EXPECT_TRUE(pack.priceLocal);
    EXPECT_TRUE(ads.priceLocal);
    EXPECT_EQ(pack.PriceText->text, "$4.99");
}

TEST_F(ShopTest, TheRemoveAdsCardIsHiddenOnceOwned) {
    Start();
    OpenFromBoard();
    EXPECT_TRUE(Shop().RemoveAdsView->ActiveSelf());
    CloseShop();
    // Set while the shop is closed, so the card has to be hidden by the next opening.
    PersistentData::Data().RemoveAds = true;
    OpenFromBoard();
    EXPECT_FALSE(Shop().RemoveAdsView->ActiveSelf());
    Shop().Scroll->SetVerticalNormalizedPosition(0);
    Run("wait 0.2");
    // Shows that targets at the foot can be found, so that the missing RemoveAdsBuy below means
    // the card is gone and not merely out of reach.
    EXPECT_TRUE(HasTarget("GemPackBuy1"));
    EXPECT_FALSE(HasTarget("RemoveAdsBuy"));
}

TEST_F(ShopTest, ARestoreShowsItsResultForASecondAndIgnoresPressesMeanwhile) {
    Start();
    OpenFromBoard();
    IAP_RestorePurchase& restore = Card<IAP_RestorePurchase>(ShopSection::Restore);
    EXPECT_EQ(restore.Text->text, "RESTORE PURCHASE");
    restore.OnPress();
    // The failure shows as soon as the press returns, because the restore reports its result at
    // once. _restoring stays true while that result is on display.
    EXPECT_TRUE(restore._restoring);
    EXPECT_EQ(restore.Text->text, "RESTORE FAIL");
    Run("wait 0.5");
    restore.OnPress();
    // The first press is now 1.1 seconds old and its result has run out. Had the second press at
    // 0.5 begun a new second, the failure text would stay until 1.5.
    Run("wait 0.6");
    EXPECT_EQ(restore.Text->text, "RESTORE PURCHASE") << "the second press started nothing";
    EXPECT_FALSE(restore._restoring);
}

}  // namespace
}  // namespace nest
