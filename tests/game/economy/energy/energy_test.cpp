// Regeneration on the energy counter, running out, infinite energy and the refill screen's prices.
#include <gtest/gtest.h>

#include "../economy_test.h"
#include "board/merge/merge_piece_controller.h"
#include "economy/energy/energy_manager.h"
#include "economy/energy/energy_ui.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "foundation/timing/timer.h"
#include "online/clock/network_time.h"

namespace nest::testing {
namespace {

class EnergyTest : public EconomyTest {
protected:
    /// An energy counter's timer (default settings: limit 100, one unit per 120 s), started.
    EnergyUI& StartCounter() {
        if (!scene_) scene_ = &LoadScene(2, [](Scene&) {});
        if (counter_) Destroy(*counter_);
        counter_ = &scene_->CreateObject("Energy");
        EnergyUI& ui = counter_->AddComponent<EnergyUI>();
        Frames(1);
        return ui;
    }
    Scene* scene_ = nullptr;
    Object* counter_ = nullptr;
    void StampAgo(int seconds) {
        PersistentData::Data().EnergyData.RefreshTimestamp =
            Timer::AddSecondsTo("", static_cast<float>(-seconds));
    }
};

TEST_F(EnergyTest, RegenerationCatchesUpMissedPeriodsUpToTheLimit) {
    struct Case {
        int balance, secondsAgo, after;
        double nextIn;  // seconds to the next unit; 0: regeneration stopped at the limit
    };
    const Case cases[] = {
        {50, 300, 52, 60},    // two whole periods, 60 s into the third
        {95, 86400, 100, 0},  // a hundred periods, capped by the limit
    };
    for (const Case& c : cases) {
        PersistentData::Data().Energy = c.balance;
        StampAgo(c.secondsAgo);
        EnergyUI& ui = StartCounter();
        EXPECT_EQ(EnergyManager::Energy(), c.after);
        if (c.nextIn > 0) {
            ASSERT_TRUE(ui.RefreshTimeTracker);
            EXPECT_NEAR(ui.RefreshTimeTracker->SecondsToNext(), c.nextIn, 1.0);
            EXPECT_NEAR(Timer::CalcSecondsUntil(PersistentData::Data().EnergyData.RefreshTimestamp), 120, 1);
        } else {
            EXPECT_FALSE(ui.RefreshTimeTracker);
        }
    }
}

TEST_F(EnergyTest, ASpendAtTheLimitResumesFromTheOldStamp) {
    PersistentData::Data().Energy = 100;
    EnergyUI& ui = StartCounter();
    StampAgo(3600);  // the timer filled the balance an hour ago and left its stamp
    EnergyManager::Use(1);
    EXPECT_EQ(EnergyManager::Energy(), 100);  // refunded at once
    EXPECT_FALSE(ui.RefreshTimeTracker);
    // A counter that starts at the limit (a restart) clears the stamp: the next unit is a full
    // period after the next spend.
    EnergyUI& restarted = StartCounter();
    EXPECT_TRUE(PersistentData::Data().EnergyData.RefreshTimestamp.empty());
    EnergyManager::Use(1);
    EXPECT_EQ(EnergyManager::Energy(), 99);
    ASSERT_TRUE(restarted.RefreshTimeTracker);
    EXPECT_NEAR(restarted.RefreshTimeTracker->SecondsToNext(), 120, 1);
}

TEST_F(EnergyTest, RunningOutBeforeTheFirstRefillOpensNothingButTells) {
    PersistentData::Data().Energy = 0;
    std::vector<std::pair<int, int>> told;
    EnergyManager::OnUnavailableEnergyRequested().Add(listeners, [&](int want, int have) {
        told.push_back({want, have});
    });
    EXPECT_FALSE(EnergyManager::CanUse(1));
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{1, 0}}));
    // Infinite energy covers any amount, and spending leaves the balance but still counts.
    EnergyManager::SetInfiniteEnergy(true);
    EXPECT_TRUE(EnergyManager::CanUse(5));
    EnergyManager::Use(5);
    EXPECT_EQ(EnergyManager::Energy(), 0);
    EXPECT_EQ(PersistentData::Data()._spendEnergy, 5);
    EXPECT_EQ(PersistentData::Data().EnergyData.EnergyUses, 1);
    // The event board never tells.
    EnergyManager::SetInfiniteEnergy(false);
    SaveManager::SetEventBoard(true);
    EventsController::EventSaveData().EventBoardData.Energy = 0;
    EXPECT_FALSE(EnergyManager::CanUse(1));
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(EnergyTest, BuyingInfiniteEnergyWhileItRunsExtendsIt) {
    EnergyManager::SetupInfiniteTimestamp(10);
    EXPECT_EQ(PersistentData::Data().EnergyData.InfiniteMaxTime, 600);
    EnergyManager::SetupInfiniteTimestamp(30);
    const EnergySaveData& record = PersistentData::Data().EnergyData;
    EXPECT_NEAR(Timer::CalcSecondsUntil(record.InfiniteEnergyTimestamp), 40 * 60, 1);
    EXPECT_EQ(record.InfiniteMaxTime, 41 * 60);
    EXPECT_TRUE(EnergyManager::Infinite());
}

TEST_F(EnergyTest, FasterRegenerationTakesThreeQuartersRoundedHalfToEven) {
    EXPECT_EQ(EnergyUI::TimeToRefill(), 120);
    EventsController::EventSaveData().SeasonalEventData.FasterEnergyRefill = true;
    EXPECT_EQ(EnergyUI::TimeToRefill(), 90);
    LoadScene(2, [](Scene& s) {
        s.CreateObject("Merge").AddComponent<MergePieceController>().EnergyData.TimeToRefill = 125;
    });
    EXPECT_EQ(EnergyUI::TimeToRefill(), 94);  // 93.75
}

TEST_F(EnergyTest, CountdownShowsMinutesAndSecondsOfTheTimeLeftPlusOne) {
    EXPECT_EQ(EnergyUI::FormatCountdown(59.5), "1:00");
    EXPECT_EQ(EnergyUI::FormatCountdown(119), "2:00");
    EXPECT_EQ(EnergyUI::FormatCountdown(3600), "60:01");
}

}  // namespace
}  // namespace nest::testing
