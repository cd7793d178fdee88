#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "board/grid/board.h"
#include "engine/data/json.h"
#include "engine/data/record.h"
#include "foundation/persistence/player_data.h"
#include "tools/drive/driver.h"

namespace nest::testing {

/// The real game on a data folder of its own, played through the driver and started on the board.
/// A restart carries on from the clock of the last run, as a device's clock does.
class BoardGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/nest-board-game-XXXXXX";
        dir_ = mkdtemp(pattern);
    }
    void TearDown() override {
        driver_.reset();
        std::filesystem::remove_all(dir_);
    }
    /// Starts the game (again) and opens the board. With `tutorials_` off (the default) every
    /// tutorial counts as done; on, those in `doneTutorials_` do.
    void Start() {
        if (driver_) now_ = *driver_->Execute("look").Find("now")->GetString();
        driver_.reset();
        driver_ = std::make_unique<Driver>(Driver::Options{
            .dataDir = dir_, .now = now_, .tutorials = tutorials_, .doneTutorials = doneTutorials_});
        for (int i = 0; i < 40 && !Board::Registered(); ++i) Run("wait 0.5");
        ASSERT_NE(Board::Registered(), nullptr);
        Run("tap ToBoardButton");
        Run("wait 2");
    }
    JsonValue Run(const std::string& line) {
        JsonValue reply = driver_->Execute(line);
        EXPECT_TRUE(*reply.Find("ok")->GetBool()) << line << ": " << reply.Dump();
        return reply;
    }
    /// Starts a new game, changes its main save with the game stopped, and starts it again.
    void EditSave(const std::function<void(PlayerData&)>& edit) {
        Start();
        now_ = *driver_->Execute("look").Find("now")->GetString();
        const std::filesystem::path file = dir_ / "Player_v3.Data";
        PlayerData save = OnDisk();
        driver_.reset();
        edit(save);
        std::ofstream(file) << ToJson(save);
        Start();
    }
    /// The main save as it stands on disk.
    PlayerData OnDisk() const {
        std::ifstream in(dir_ / "Player_v3.Data");
        std::stringstream text;
        text << in.rdbuf();
        return FromJson<PlayerData>(text.str());
    }
    /// Puts a free piece on the first free tile and lets it settle; fails the test on a full board.
    void PutOnAFreeTile(MergeType type, int level) {
        Board& board = Board::Instance();
        for (int y = 0; y < board.Height; ++y)
            for (int x = 0; x < board.Width; ++x) {
                if (board.PieceAt(x, y)) continue;
                board.SpawnPiece(type, level, LockState::None, *board.GetTile(x, y), nullptr, 0, "", false);
                Run("wait 0.5");
                return;
            }
        ADD_FAILURE() << "the board is full";
    }
    /// Pays on the store's purchase sheet, which a purchase opens a frame after it starts.
    void PayOnSheet() {
        for (int i = 0; i < 10 && !HasTarget("StoreBuyButton"); ++i) Run("wait 0.1");
        ASSERT_TRUE(HasTarget("StoreBuyButton")) << "no purchase sheet";
        Run("tap StoreBuyButton");
    }
    bool HasTarget(const std::string& name) {
        const JsonValue look = driver_->Execute("look");
        for (const JsonValue& target : look.Find("targets")->Items())
            if (*target.Find("name")->GetString() == name) return true;
        return false;
    }

    std::filesystem::path dir_;
    std::unique_ptr<Driver> driver_;
    std::string now_ = Driver::Options{}.now;
    bool tutorials_ = false;
    std::vector<std::string> doneTutorials_;
};

}  // namespace nest::testing
