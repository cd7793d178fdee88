#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "app_test.h"
#include "engine/data/data_folder.h"
#include "events/controller/events_controller.h"
#include "foundation/persistence/persistent_data.h"

namespace nest::testing {
namespace {

class SaveDurabilityTest : public AppTest {
protected:
    DataFolder& Folder() { return GetApp().GetDataFolder(); }

    /// Adds one piece and makes the currency the number of pieces, so that a reader can tell a save
    /// that is whole from one that mixes two writes.
    static void Grow(PlayerData& data) {
        auto piece = std::make_shared<SavePieceData>();
        piece->Type = MergeType::CoolerGen;
        piece->Level = static_cast<int>(data.SavePieceData.size() % 7);
        piece->Position = {static_cast<int>(data.SavePieceData.size() % 9), 4};
        piece->TimeStamp = "3/1/2027 12:00:00 PM";
        data.SavePieceData.push_back(std::move(piece));
        data.Currency = static_cast<int>(data.SavePieceData.size());
    }

    bool HasLeftDamagedCopies() {
        for (const auto& entry : std::filesystem::directory_iterator(Folder().Root()))
            if (entry.path().filename().string().find(".damaged") != std::string::npos) return true;
        return false;
    }
};

TEST_F(SaveDurabilityTest, AKillWhileSavingAlwaysLeavesAWholeSave) {
    PersistentData::Load();
    std::mt19937 random(20270301);
    std::uniform_int_distribution<int> microseconds(0, 15000);
    int pieces = 0;
    for (int round = 0; round < 40; ++round) {
        int firstSave[2];
        ASSERT_EQ(::pipe(firstSave), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // Saves as fast as it can, each one bigger, until it is killed; says when the first is down,
            // so that however slow the machine, every round saves at least once.
            for (bool told = false;; told = true) {
                Grow(PersistentData::Data());
                PersistentData::Save(false, false);
                if (!told) static_cast<void>(::write(firstSave[1], "s", 1));
            }
        }
        char saved = 0;
        ASSERT_EQ(::read(firstSave[0], &saved, 1), 1);
        ::close(firstSave[0]);
        ::close(firstSave[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        PlayerData read;
        ASSERT_TRUE(PersistentData::LoadJson(PersistentData::kFileName, read)) << "round " << round;
        EXPECT_EQ(read.Currency, static_cast<int>(read.SavePieceData.size())) << "round " << round;
        EXPECT_GE(read.Currency, pieces) << "a save went back in time";
        pieces = read.Currency;
        PersistentData::Replace(std::move(read));  // the next child goes on from the last save
    }
    EXPECT_GE(pieces, 40) << "a round went by without a save";
    EXPECT_FALSE(HasLeftDamagedCopies());

    Restart();  // a start after the kills finds the same save
    PersistentData::Load();
    EXPECT_EQ(PersistentData::Data().Currency, pieces);
}

TEST_F(SaveDurabilityTest, FailedWritesLeaveTheLastGoodSave) {
    PersistentData::Load();
    PersistentData::Data().Gems = 55;
    PersistentData::Save(false, false);

    for (const int error : {ENOSPC, EIO, EDQUOT}) {
        SCOPED_TRACE(error);
        Folder().FailWritesForTesting(error);
        PersistentData::Data().Gems = 999;
        ExpectError("Could not save " + PersistentData::FilePath().string());
        ExpectError("Unable to save data!");
        PersistentData::Save(false, false);
    }
    EXPECT_EQ(PersistentData::Data().Gems, 999) << "play goes on with the record in memory";
    Folder().FailWritesForTesting(0);

    // The game is killed before any write gets through: the next start has the last good save.
    Restart();
    PersistentData::Load();
    EXPECT_EQ(PersistentData::Data().Gems, 55);

    // Once writes work again, the next save gets through.
    PersistentData::Data().Gems = 60;
    PersistentData::Save(false, false);
    Restart();
    PersistentData::Load();
    EXPECT_EQ(PersistentData::Data().Gems, 60);
}

TEST_F(SaveDurabilityTest, FailedWritesOfAFeatureSaveLeaveItsLastGoodFile) {
    EventSave& save = EventsController::EventSaveData();
    save.EventBoardData.Currency = 12;
    save.SaveLocal();

    Folder().FailWritesForTesting(ENOSPC);
    EventsController::EventSaveData().EventBoardData.Currency = 400;
    ExpectError("Could not save");
    ExpectError("Unable to save persistent data!");
    EventsController::EventSaveData().SaveLocal();
    Folder().FailWritesForTesting(0);

    Restart();
    EXPECT_EQ(EventsController::EventSaveData().EventBoardData.Currency, 12);
}

}  // namespace
}  // namespace nest::testing
