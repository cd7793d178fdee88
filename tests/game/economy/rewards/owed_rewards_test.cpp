// Grants that arrive after their cause: paid once, whatever happens to the icon or the game.
#include <gtest/gtest.h>

#include "../economy_test.h"
#include "economy/energy/energy_manager.h"
#include "economy/rewards/owed_rewards.h"
#include "economy/top_bar/move_to_ui.h"
#include "economy/top_bar/ui_view_top.h"
#include "economy/top_bar/ui_view_top_layout.h"
#include "economy/wallets/currency_manager.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/presentation/object_pooler.h"

namespace nest::testing {
namespace {

class OwedRewardsTest : public EconomyTest {
protected:
    /// A UI root with the top bar and the pools of flying icons, as the game scene has.
    void LoadTopBar() {
        LoadScene(2, [](Scene& scene) {
            Object& ui = scene.CreateObject("UI");
            BuildUIViewTop(ui);
            auto& pool = ui.CreateChild("UIPool").AddComponent<ObjectPooler>();
            AddTopBarPools(pool, ui);
            ui.AddComponent<UIController>().UIPool = pool;
        });
    }
    ObjectPooler& Pool() { return *GetApp().GetScenes().FindObjectOfType<UIController>()->UIPool; }
};

TEST_F(OwedRewardsTest, ARestartBetweenTheCauseAndTheLandingPaysOnce) {
    PersistentData::Data().Currency = 10;
    const int id = OwedRewards::Owe(MergeType::Coins, 40, "task", "baby_1");
    PersistentData::Save(false, false);  // the cause's write carries the debt
    ASSERT_EQ(MainOnDisk().Owed.Grants.size(), 1u);

    RestartGame();
    EXPECT_EQ(PersistentData::Data().Currency, 10);
    OwedRewards::PayOutstanding();  // the scene has started again
    EXPECT_EQ(PersistentData::Data().Currency, 50);
    EXPECT_EQ(MainOnDisk().Currency, 50);
    EXPECT_TRUE(MainOnDisk().Owed.empty());
    // The flight of the old run can never land now; paying its id again changes nothing.
    OwedRewards::Pay(id);
    OwedRewards::PayOutstanding();
    EXPECT_EQ(PersistentData::Data().Currency, 50);
}

TEST_F(OwedRewardsTest, OnlyWalletsCanBeOwedAndEachSaveKeepsItsOwn) {
    ExpectError("Only coins, gems and energy");
    EXPECT_EQ(OwedRewards::Owe(MergeType::CoolerItem, 1, "task", ""), 0);
    SaveManager::SetEventBoard(true);
    const int energy = OwedRewards::Owe(MergeType::Energy, 5, "gift", "");
    EXPECT_EQ(EventsController::EventSaveData().EventBoardData.Owed.Grants.size(), 1u);
    EXPECT_TRUE(PersistentData::Data().Owed.Grants.empty());
    const int before = EnergyManager::Energy();
    OwedRewards::Pay(energy);
    OwedRewards::Pay(energy);
    EXPECT_EQ(EnergyManager::Energy(), before + 5);
}

TEST_F(OwedRewardsTest, CoinsAreCreditedWhenTheLastIconLandsEvenIfItIsReused) {
    LoadTopBar();
    for (bool reuse : {false, true}) {
        const int start = CurrencyManager::Currency();
        const int id = OwedRewards::Owe(MergeType::Coins, 25, "task", "");
        UIViewTop::ExplodeCurrency({540, 1200, 0}, 10, MergeType::Coins, 0.2f, {},
                                   [id] { OwedRewards::Pay(id); });
        EXPECT_EQ(CurrencyManager::Currency(), start);  // still flying
        if (reuse) {
            // A long burst takes back every copy of the ring, the last icon of this one too.
            for (int i = 0; i < 60; ++i) Pool().SpawnFromPool(MoveToUI::kPoolTag, {0, 0, 0});
            EXPECT_EQ(CurrencyManager::Currency(), start + 25);
        }
        Frames(90);
        EXPECT_EQ(CurrencyManager::Currency(), start + 25);
        EXPECT_FALSE(OwedRewards::IsOwed(id));
    }
}

}  // namespace
}  // namespace nest::testing
