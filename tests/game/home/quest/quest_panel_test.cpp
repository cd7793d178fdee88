// The quest panel: what it shows, what a purchase changes, and the sequence that follows it.
#include <gtest/gtest.h>

#include "../home_panels_test.h"
#include "engine/ui/event_system.h"
#include "engine/ui/raycast_result.h"
#include "engine/ui/text.h"
#include "foundation/persistence/save_manager.h"

namespace nest::testing {
namespace {

using QuestPanelTest = HomePanelsTest;

TEST_F(QuestPanelTest, APurchaseShowsItsPriceAndTakesExactlyThatFromTheWallet) {
    struct Case {
        int place;
        const char* shown;  // a key of the text tables, or the number itself
        bool starShown;
    };
    // The free cot shows a translated word and no star; the rug shows its number with the star.
    const Case cases[] = {{0, "FREE", false}, {2, "120", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        // Refilled for each case, so the expected balance is always counted from 500: 500 for the
        // cot, 380 for the rug.
        CurrencyManager::SetCurrency(500);
        panel->Show(Upgrade(c.place), nullptr);
        const std::string expected = c.place == 0 ? Strings::Get(c.shown) : std::string(c.shown);
        EXPECT_EQ(panel->CostText->text, expected);
        EXPECT_EQ(panel->CostIcon->ActiveSelf(), c.starShown);

        panel->DoItButton->OnClick();
        EXPECT_EQ(CurrencyManager::Currency(), 500 - Upgrade(c.place).Cost.Currency);
        EXPECT_TRUE(SaveManager::CheckUpgradeUnlocked(c.place));
        EXPECT_TRUE(Upgrade(c.place).Unlocked);
        EXPECT_TRUE(Look(c.place).ActiveSelf()) << "the bought thing shows at once";
        // Gives the sequence time to run. The cot's style panel is open by then and must be
        // confirmed, or it would still be open in the next case; the rug has no styles and skips
        // that step.
        For(5);
        if (StylesOpen()) Styles().Confirm();
        // Covers the close one second later and the status pass half a second after it, so neither
        // reaches into the next case.
        For(2);
    }
}

TEST_F(QuestPanelTest, AnUnaffordableUpgradeStaysUnboughtWithThePanelOpen) {
    // 100 stars against a price of 120.
    CurrencyManager::SetCurrency(100);
    panel->Show(Upgrade(2), nullptr);
    panel->DoItButton->OnClick();
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(CurrencyManager::Currency(), 100);
    EXPECT_FALSE(SaveManager::CheckUpgradeUnlocked(2));
    EXPECT_FALSE(Upgrade(2).Unlocked);
}

TEST_F(QuestPanelTest, OnlyAZoomPoseAwayFromItsOriginMovesTheCamera) {
    // Taken before any Show, as the reference for a camera that has not moved.
    const glm::vec3 start = camera->GetTransform().Position();
    // The cot's pose sits exactly at its origin; the rug's does not.
    panel->Show(Upgrade(0), nullptr);
    For(1);
    EXPECT_EQ(camera->GetTransform().Position(), start);
    panel->Close();
    For(1);

    panel->Show(Upgrade(2), nullptr);
    For(1);
    const glm::vec3 pose = Upgrade(2).ZoomCameraPosition->Position();
    // The camera's position is computed in floats as it moves, so it is compared within a small
    // tolerance and not for equality.
    EXPECT_LT(glm::distance(camera->GetTransform().Position(), pose), 1e-3f);
}

TEST_F(QuestPanelTest, WithoutStylesOrDialogThePanelHidesAtOnceClosesASecondLaterAndTagsFollow) {
    CurrencyManager::SetCurrency(500);
    SaveManager::AddUpgradeSave(0, true);  // the cot is bought, so the lamp is the one on sale
    Buy(1);
    EXPECT_FALSE(PanelOpen());
    // This handle serves as the sign of closing: it stays set while the panel is merely hidden and
    // is empty once Close has run.
    EXPECT_TRUE(panel->_CachedData) << "kept for the sequence";
    For(0.9);
    EXPECT_TRUE(panel->_CachedData);
    For(0.2);
    EXPECT_FALSE(panel->_CachedData) << "closed 1 s after the purchase";
    EXPECT_FALSE(Upgrade(2).PreReqsMet);
    // Now 1.4 s after the purchase. The close came at about 1.0 s, so the pass is due at about 1.5
    // s and the next wait, to 1.6 s, crosses it.
    For(0.3);
    EXPECT_FALSE(Upgrade(2).PreReqsMet);
    For(0.2);
    EXPECT_TRUE(Upgrade(2).PreReqsMet) << "the status pass runs 0.5 s after closing";
}

TEST_F(QuestPanelTest, TheSequenceWaitsForTheStylePanelAndTapsCannotReachBehindIt) {
    PersistentData::Data().CurrentTaskListId = 1;
    Buy(0);
    ASSERT_TRUE(StylesOpen());
    // High on the screen, far from the panel at its foot: the cover takes the tap.
    const RaycastResult hit = GetApp().GetEventSystem().RaycastTop({270, 200});
    ASSERT_TRUE(hit.Valid());
    EXPECT_EQ(hit.object->Parent(), &Styles().GetObject());
    // Four times the usual closing delay, so a sequence that ignored the style panel would have
    // closed by now.
    For(4);
    EXPECT_TRUE(panel->_CachedData) << "no close while the style is being chosen";
    EXPECT_FALSE(Upgrade(1).PreReqsMet);

    // The base look costs nothing, so Confirm closes the panel whichever card was preselected.
    Styles().Select(PremiumOptionUI::PremiumSelected::DefaultOption);
    Styles().Confirm();
    EXPECT_FALSE(StylesOpen());
    // The one-second delay counts from the confirmation, not from the purchase.
    For(0.9);
    EXPECT_TRUE(panel->_CachedData);
    For(0.2);
    EXPECT_FALSE(panel->_CachedData);
    For(0.6);
    // The lamp needs the cot, so its flag turns true only after the cot is bought and the pass has
    // run.
    EXPECT_TRUE(Upgrade(1).PreReqsMet);
}

TEST_F(QuestPanelTest, OpeningThePanelAgainBeforeTheTagsAreReEvaluatedCancelsThatPass) {
    CurrencyManager::SetCurrency(500);
    SaveManager::AddUpgradeSave(0, true);
    Buy(1);
    // Stops at 1.1 s, after the close but before the pass due at about 1.5 s.
    For(1.1);
    panel->Show(Upgrade(2), nullptr);
    // Runs on to 2.1 s, well past the time the pass was due, so a false flag means it was
    // cancelled and not just late.
    For(1);
    EXPECT_FALSE(Upgrade(2).PreReqsMet);
}

}  // namespace
}  // namespace nest::testing
