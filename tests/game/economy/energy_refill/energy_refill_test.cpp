// The energy refill screen: the free first refill, gem prices and video amounts through the day.
#include <gtest/gtest.h>

#include <vector>

#include "../economy_test.h"
#include "board/merge/merge_piece_controller.h"
#include "economy/energy/energy_manager.h"
#include "economy/energy/energy_ui.h"
#include "economy/energy_refill/ui_view_energy_refill.h"
#include "economy/energy_refill/ui_view_energy_refill_layout.h"
#include "economy/wallets/currency_manager.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/framework/ui_controller.h"
#include "online/clock/network_time.h"

namespace nest::testing {
namespace {

/// The design data's gem price of the first refill of the day on the main board.
constexpr int kBaseGems = 10;

// Call LoadBoard before Open, which dereferences the screen instance that the scene creates. Each
// LoadBoard makes a new screen, so a reference from an earlier board must not be used after it.
class EnergyRefillTest : public EconomyTest {
protected:
    /// A board scene (the event board's when asked) whose design data price a refill at 10 gems,
    /// with the refill screen built and awake.
    void LoadBoard(bool eventBoard) {
        // The board is chosen before the scene loads, so that whatever wakes in it already sees
        // the right one. The assertion at the end makes sure that loading did not switch it back.
        SaveManager::SetEventBoard(eventBoard);
        LoadScene(2, [](Scene& scene) {
            scene.CreateObject("Merge")
                .AddComponent<MergePieceController>()
                .EnergyData.EnergyRefillCost.Gems = kBaseGems;
            Object& ui = scene.CreateObject("UI");
            BuildUIViewEnergyRefill(ui);
            ui.AddComponent<UIController>();
        });
        ASSERT_EQ(SaveManager::IsEventBoard(), eventBoard);
    }
    // Opening a screen that is already open is allowed, and the tests do it to have the offer
    // worked out again. The frame lets the opening take effect before anything is read.
    UIViewEnergyRefill& Open() {
        UIViewEnergyRefill::Open();
        Frames(1);
        return *UIViewEnergyRefill::Instance();
    }
    // Looks at the button's own flag, not at its parents, so it tells what the screen offers and
    // not whether the screen is open. An empty handle counts as not shown.
    static bool Shown(const Handle<Button>& button) { return button && button->GetObject().ActiveSelf(); }
    /// Past the next daily reset while the game is in the background.
    void SleepOverTheReset() {
        GetApp().SetFocus(false);
        // The extra minute puts the clock clearly past the reset: with 3 hours to go it moves
        // 10860 seconds, not 10800.
        GetApp().GetClock().Away(NetworkTime::GetSecondsToDailyReset() + 60);
        GetApp().SetFocus(true);
        Frames(1);
    }
};

// Starting from 60, the free refill adds 100 and gives 160. A refill cut off at the default limit
// of 100 would show up here.
TEST_F(EnergyRefillTest, TheFirstOpeningOffersOnlyTheFreeRefillWhichGoesAboveTheLimit) {
    LoadBoard(false);
    EnergyManager::DebugSetEnergy(60);
    UIViewEnergyRefill& screen = Open();
    EXPECT_TRUE(screen.FirstRefillContainer->ActiveSelf());
    EXPECT_FALSE(screen.ButtonContainer->ActiveSelf());
    EXPECT_FALSE(Shown(screen.CloseButton)) << "the free refill is the only way out";

    screen.FirstRefillButton->OnClick();
    EXPECT_EQ(EnergyManager::Energy(), 160);
    EXPECT_FALSE(UIViewEnergyRefill::IsOpen());
    // The file is read with no frame run since the click, so the grant and the flag that ends the
    // free offer must be saved at once.
    EXPECT_EQ(MainOnDisk().Energy, 160);
    EXPECT_TRUE(MainOnDisk().EnergyData.ShouldAllowRefills);

    Open();
    EXPECT_FALSE(screen.FirstRefillContainer->ActiveSelf());
    EXPECT_TRUE(screen.ButtonContainer->ActiveSelf());
    EXPECT_TRUE(Shown(screen.CloseButton));
}

// The nth refill of a day costs n times the first price. On the main board three refills take 10,
// 20 and 30 gems, so 1000 become 990, 970 and 940.
TEST_F(EnergyRefillTest, TheGemPriceGrowsWithEachRefillOfTheDayAndStartsAgainAfterTheReset) {
    struct Case {
        bool eventBoard;
        std::vector<int> prices;
    };
    // The event board asks 20 gems a step, whatever the design data say.
    for (const Case& c : {Case{false, {10, 20, 30}}, Case{true, {20, 40, 60}}}) {
        SCOPED_TRACE(c.eventBoard ? "event board" : "main board");
        LoadBoard(c.eventBoard);
        // Without this flag the screen would offer only the free refill, and neither the gem
        // button nor the video button could be tested.
        SaveManager::GetEnergyData().ShouldAllowRefills = true;
        CurrencyManager::SetGems(5);
        UIViewEnergyRefill& screen = Open();
        const int energy = EnergyManager::Energy();
        screen.RefillButton->OnClick();  // short of gems: the shop's business, nothing changes hands
        EXPECT_TRUE(UIViewEnergyRefill::IsOpen());
        EXPECT_EQ(CurrencyManager::Gems(), 5);
        EXPECT_EQ(EnergyManager::Energy(), energy);
        CurrencyManager::SetGems(1000);
        int gems = 1000;
        for (int price : c.prices) {
            // A paid refill closes the screen, so each price needs a new opening. In the first
            // round the screen is still open from the refused purchase.
            Open();
            EXPECT_EQ(screen.EnergyRefillCost.Gems, price);
            EXPECT_EQ(screen.GemCostText->text, "<sprite name=\"Gem\"> " + std::to_string(price));
            const int before = EnergyManager::Energy();
            screen.RefillButton->OnClick();
            gems -= price;
            EXPECT_EQ(CurrencyManager::Gems(), gems);
            EXPECT_EQ(EnergyManager::Energy(), before + EnergyUI::Settings().RefillAmount);
            EXPECT_FALSE(UIViewEnergyRefill::IsOpen());
        }
        EXPECT_EQ(MainOnDisk().Gems, gems);
        // The screen is closed while the day turns, so the first price must come back through the
        // next opening.
        SleepOverTheReset();
        Open();
        EXPECT_EQ(screen.EnergyRefillCost.Gems, c.prices.front());
    }
}

TEST_F(EnergyRefillTest, EachVideoOfTheDayGrantsMoreAndTheSixthIsNotOffered) {
    struct Case {
        bool eventBoard;
        std::vector<int> amounts;
    };
    for (const Case& c : {Case{false, {20, 35, 45, 50, 55}}, Case{true, {10, 15, 20, 25, 30}}}) {
        SCOPED_TRACE(c.eventBoard ? "event board" : "main board");
        LoadBoard(c.eventBoard);
        SaveManager::GetEnergyData().ShouldAllowRefills = true;
        UIViewEnergyRefill& screen = Open();
        for (int amount : c.amounts) {
            Open();
            ASSERT_TRUE(Shown(screen.RvButton));
            EXPECT_EQ(screen.EnergyRVAmountText->text, "<sprite name=\"Energy\"> +" + std::to_string(amount));
            const int before = EnergyManager::Energy();
            // Calling the handler directly stands for a finished video, so the test depends on no
            // video being available.
            screen.OnEnergyRVCompleted();  // what the video pays when watched to the end
            EXPECT_EQ(EnergyManager::Energy(), before + amount);
            EXPECT_FALSE(UIViewEnergyRefill::IsOpen());
        }
        Open();
        EXPECT_FALSE(Shown(screen.RvButton));
        // Here the screen stays open over the reset, and the button has to return on it without a
        // new opening. The amount is checked after reopening.
        SleepOverTheReset();
        EXPECT_TRUE(Shown(screen.RvButton));
        Open();
        EXPECT_EQ(screen.RVRefillAmount, c.amounts.front());
    }
}

}  // namespace
}  // namespace nest::testing
