// The vacation home played through the driver: in from the album's tab, goals filled by ordinary
// play on the board, a purchase, and all of it kept over a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "board_game_test.h"
#include "engine/data/json.h"
#include "foundation/dialogs/ui_view_message.h"
#include "foundation/persistence/persistent_data.h"
#include "home/vacation/ui_view_vacation.h"
#include "home/vacation/vacation_controller.h"
#include "home/vacation/vacation_goal_prereq.h"
#include "home/vacation/vacation_set.h"
#include "home/vacation/vacation_upgrade_data.h"
#include "store/offers/ui_view_special_offer.h"

namespace nest {
namespace {

class VacationFlowTest : public testing::BoardGameTest {
protected:
    void VisitFromTheAlbumTab() {
        DeclineOffers();
        UIViewVacation::Open();
        Run("tap VacationVisitButton");
        Run("wait 2");
        EXPECT_EQ(*Run("look").Find("set")->GetString(), "Vacation");
    }
    /// Closes the offers that play brought (an age's offer, a last chance and its question).
    void DeclineOffers() {
        Run("wait 1");  // an age's offer comes a moment after its story
        for (int i = 0; i < 4; ++i) {
            if (UIViewSpecialOffer::IsOpen())
                Run("tap OfferCloseButton");
            else if (UIViewMessage::IsOpen())
                Run("tap NoButton");
            else
                return;
            Run("wait 1");
        }
    }
    /// The first open upgrade whose goal is energy spent: what ordinary play fills first.
    VacationUpgradeData* OpenEnergyUpgrade() {
        for (const auto& upgrade : VacationController::Instance().vacationSet->vacationUpgrades)
            if (upgrade && upgrade->vacationTag && !upgrade->Unlocked && upgrade->goalPrereq &&
                upgrade->goalPrereq->prereqCategory == VacationGoalPrereqCategory::Energy)
                return upgrade.Get();
        return nullptr;
    }
    std::string TagOf(const VacationUpgradeData& data) { return "VacationTag_" + data.GetObject().Name(); }
};

TEST_F(VacationFlowTest, PlayOnTheBoardOpensAnUpgradeThatThePlayerBuysAndKeeps) {
    if (!std::filesystem::exists(std::filesystem::path(NEST_SOURCE_DATA_DIR) / VacationSet::kRoomFile))
        GTEST_SKIP() << "the game has no vacation room yet";
    EditSave([](PlayerData& save) { save.Gems = 300; });
    VacationController::Instance().UnlockVacation();
    Run("tap ToHomeButton");
    Run("wait 2");
    VisitFromTheAlbumTab();
    VacationUpgradeData* upgrade = OpenEnergyUpgrade();
    ASSERT_NE(upgrade, nullptr);
    const std::string tag = TagOf(*upgrade);
    const float goal = upgrade->goalPrereq->amount;
    ASSERT_TRUE(HasTarget(tag));
    Run("tap " + tag);
    Run("wait 1");
    EXPECT_TRUE(HasTarget("VacationQuestCloseButton"));
    EXPECT_FALSE(HasTarget("VacationDoItButton")) << "nothing played yet";
    Run("tap VacationQuestCloseButton");
    Run("tap VacationCloseButton");
    Run("wait 2");
    EXPECT_EQ(*Run("look").Find("set")->GetString(), "Home");

    // Ordinary play until the goal is met.
    for (int round = 0; round < 8; ++round) {
        VacationGoalPrereqData key;
        key.category = VacationGoalPrereqCategory::Energy;
        const VacationGoalPrereqData* counted = key.GetTracker();
        ASSERT_NE(counted, nullptr);
        if (counted->amount >= goal) break;
        Run("autoplay " + std::to_string(PersistentData::Data().CurrentTaskListId + 1));
    }

    VisitFromTheAlbumTab();
    upgrade = OpenEnergyUpgrade();
    ASSERT_NE(upgrade, nullptr);
    const int gems = static_cast<int>(*Run("look").Find("gems")->GetInt64());
    const int price = upgrade->Cost.Gems;
    const std::string bought = upgrade->GetObject().Name();
    Run("tap " + TagOf(*upgrade));
    Run("wait 1");
    Run("tap VacationDoItButton");
    Run("wait 3");
    EXPECT_EQ(static_cast<int>(*Run("look").Find("gems")->GetInt64()), gems - price);
    EXPECT_FALSE(HasTarget("VacationTag_" + bought));
    EXPECT_EQ(PersistentData::Data().purchasedVacationUpgrades.size(), 1u);

    Start();
    Run("tap ToHomeButton");
    Run("wait 2");
    VisitFromTheAlbumTab();
    EXPECT_FALSE(HasTarget("VacationTag_" + bought)) << "bought for good";
    EXPECT_EQ(static_cast<int>(*Run("look").Find("gems")->GetInt64()), gems - price);
}

}  // namespace
}  // namespace nest
