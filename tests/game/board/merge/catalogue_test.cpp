/*
 * Loads the shipped catalogue and start board and holds them to the rules the game relies on, then
 * spoils copies of the board files to see how loading fails. The first fixture reads the real data
 * through Catalogue and StartBoard, both of which hand out shared tables that the tests only read.
 * The second points the app at a temporary content folder, and each round there restores the
 * files, damages one of them and calls Catalogue::Load, which must throw a RecordError naming the
 * file, the field and the reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app_test.h"
#include "board/chests/treasure_data.h"
#include "board/generators/generator_data.h"
#include "board/grid/start_board.h"
#include "board/merge/catalogue.h"
#include "engine/assets/assets.h"
#include "engine/data/record.h"
#include "foundation/localization/strings.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

class CatalogueTest : public testing::AppTest {
protected:
    // The level must lie within the piece's Info list and belong to a working generator. The tests
    // ask IsWorking first, because other levels need not have a table behind their id.
    static const GeneratorData& Table(const PieceData& piece, int level) {
        return piece.GeneratorSpawnDb->GetData(piece.Info[static_cast<std::size_t>(level)].GeneratorDataId);
    }
    // Being in a generator chain is not enough, as its low levels may be mere parts. The cooler,
    // for one, starts to work at level 3.
    static bool IsWorking(const PieceData& piece, int level) {
        return piece.Info[static_cast<std::size_t>(level)].IsGenerator;
    }
};

TEST_F(CatalogueTest, ShippedDataLoadsWithEveryKindItsPicturesAndItsTexts) {
    ASSERT_NO_THROW(Catalogue::Load());
    const std::vector<const PieceData*> all = Catalogue::All();
    EXPECT_EQ(all.size(), 45u);  // every kind but None
    std::set<std::string> icons;
    for (const PieceData* piece : all) {
        // Compares addresses, so Find has to return the same object that All lists and not an
        // equal copy.
        EXPECT_EQ(Catalogue::Find(piece->Type), piece);
        for (const PieceInfo& info : piece->Info) {
            EXPECT_TRUE(GetApp().GetAssets().HasSprite(info.Icon)) << info.Icon;
            // The set spans all kinds, so a picture shared by two different chains is caught as
            // well as one repeated within a chain.
            EXPECT_TRUE(icons.insert(info.Icon).second) << info.Icon << " shown twice";
        }
    }
    EXPECT_EQ(Catalogue::Find(MergeType::None), nullptr);

    // The string tables must be loaded before CheckTexts, whose first predicate asks Strings::Has
    // for every key. The second predicate denies a single key, which shows that a lone missing
    // text is enough to make the check throw.
    Strings::LoadTables(fs::path(NEST_SOURCE_DATA_DIR) / "text" / "files.json");
    EXPECT_NO_THROW(Catalogue::CheckTexts([](std::string_view key) { return Strings::Has(key); }));
    EXPECT_THROW(Catalogue::CheckTexts([](std::string_view key) { return key != "BOX_ITEM_3_DESC"; }),
                 RecordError);
}

TEST_F(CatalogueTest, ChainsEndWhereTheGameExpects) {
    // The numbers are the highest level of each chain, counted from 0. The list of levels is
    // therefore one longer: 10 for CoolerItem means 11 entries, and 0 for TreasureTutorial means
    // one.
    const std::map<MergeType, int> tops{
        {MergeType::CoolerItem, 10},      {MergeType::StrollerItem, 9}, {MergeType::BoxItemRare, 8},
        {MergeType::MedicineItem, 6},     {MergeType::Coins, 4},        {MergeType::Energy, 4},
        {MergeType::SplitBooster, 5},     {MergeType::KeyItem, 3},      {MergeType::TreasureWoodenChest, 2},
        {MergeType::TreasureTutorial, 0}, {MergeType::SeasonalItem, 5}, {MergeType::SeasonalGen, 5},
    };
    for (const auto& [type, top] : tops) {
        const PieceData* piece = Catalogue::Find(type);
        ASSERT_NE(piece, nullptr) << MergeTypeName(type);
        EXPECT_EQ(piece->MaxLevel, top) << MergeTypeName(type);
        EXPECT_EQ(piece->Info.size(), static_cast<std::size_t>(top + 1)) << MergeTypeName(type);
    }
}

TEST_F(CatalogueTest, GeneratorsDropMostlyTheFirstLevelsOfTheirChain) {
    for (const PieceData* piece : Catalogue::All()) {
        for (int level = 0; level <= piece->MaxLevel; ++level) {
            if (!IsWorking(*piece, level)) continue;
            const GeneratorData& table = Table(*piece, level);
            float firstLevels = 0, total = 0;
            for (const GeneratorSpawnData& entry : table.SpawnChances) {
                total += entry.Chance;
                // Counts an entry only if it drops level 0 or 1 of a kind whose main generator is
                // this piece. A table with 0.5 at level 0, 0.2 at level 1 and 0.3 for other drops
                // scores 0.7 and passes the limit of 0.6. Find may be followed without a null
                // check because loading refuses a table that names an unknown kind.
                if (entry.Level <= 1 && Catalogue::Find(entry.Type)->MainGeneratorType == piece->Type)
                    firstLevels += entry.Chance;
            }
            // The chances are floats typed in by hand, so their sum may miss 1 by up to 0.02.
            EXPECT_NEAR(total, 1.0f, 0.02f) << MergeTypeName(piece->Type) << " " << level;
            EXPECT_GE(firstLevels, 0.6f) << MergeTypeName(piece->Type) << " " << level;
        }
    }
}

TEST_F(CatalogueTest, TheFirstGeneratorsFollowTheOpeningRules) {
    const PieceData& cooler = *Catalogue::Find(MergeType::CoolerGen);
    for (int level = 0; level <= cooler.MaxLevel; ++level) {
        // Levels 0 to 2 must not work and every level from 3 up must, so the player has to merge
        // before the first cooler produces anything.
        EXPECT_EQ(IsWorking(cooler, level), level >= 3) << level;
        if (!IsWorking(cooler, level)) continue;
        const GeneratorData& table = Table(cooler, level);
        EXPECT_FALSE(table.DestroyOnMaxUses);
        if (table.Mode == ProductionMode::Energy) {
            EXPECT_GE(table.RefillIncrement, 3);
        }
    }
    // Keeps the parts below the first working level from being sold, which could leave a new
    // player without a cooler.
    EXPECT_GE(cooler.MinSellLevel, 3);

    const PieceData& tokens = *Catalogue::Find(MergeType::TokenGen);
    // An assert, because the table lookup below makes sense only for a working level.
    ASSERT_TRUE(IsWorking(tokens, 0));
    bool dropsTokens = false;
    for (const GeneratorSpawnData& entry : Table(tokens, 0).SpawnChances)
        dropsTokens |= entry.Type == MergeType::EventToken;
    EXPECT_TRUE(dropsTokens);

    const PieceData& tutorial = *Catalogue::Find(MergeType::TreasureTutorial);
    const TreasureData& openAtOnce = tutorial.TreasureSpawnDb->GetData("tut_1", true);
    const TreasureData& firstTimed = tutorial.TreasureSpawnDb->GetData("tut_2", true);
    // Zero or less means the chest needs no waiting. The second tutorial chest must take at least
    // a second, so that it does have a timer.
    EXPECT_LE(openAtOnce.SecondsToUnlock, 0);
    EXPECT_GE(firstTimed.SecondsToUnlock, 1);
    // One draw shows just one entry of the table, so it is repeated 50 times to give an unwanted
    // energy drop a fair chance to appear.
    for (int draw = 0; draw < 50; ++draw) EXPECT_NE(openAtOnce.GetSpawn(0).Type, MergeType::Energy);
}

TEST_F(CatalogueTest, SettingsKeepEnergyLastingAndBubblesFreeOfChestsAndGenerators) {
    const EnergyData& energy = Catalogue::EnergyData();
    // Allows 90 to 150, so the value can be tuned without touching the test, while the refill
    // amount below is fixed at exactly 100.
    EXPECT_NEAR(energy.TimeToRefill, 120, 30);
    EXPECT_EQ(energy.RefillAmount, 100);
    EXPECT_GT(energy.EnergyRefillCost.Gems, 0);
    for (const GeneratorSpawnData& entry : Catalogue::RVBubbleSpawnChances().GeneralContent) {
        EXPECT_FALSE(IsChest(entry.Type));
        EXPECT_FALSE(IsGenerator(entry.Type));
    }
}

// The first quarter of an hour: what the start board must offer a new player.
TEST_F(CatalogueTest, StartBoardOpensWithTheTutorialCoolerAndWorkingGenerators) {
    const StartBoard& start = StartBoard::Main();
    EXPECT_EQ(start.Width, 7);
    EXPECT_EQ(start.Height, 9);
    // Holds pointers into start.Data, which is not changed while the test runs. The cloud checks
    // at the end use it to find what lies on a tile.
    std::map<std::pair<int, int>, const BoardFillData*> byTile;
    int tutorialCoolers = 0;
    std::set<int> partnerLevels;
    int workingGenerators = 0;
    for (const BoardFillData& fill : start.Data) {
        byTile[{fill.Position.x, fill.Position.y}] = &fill;
        const PieceData* piece = Catalogue::Find(fill.Item);
        ASSERT_NE(piece, nullptr);
        // Has to stop the test here, since the level is used as an index into Info on the next
        // line.
        ASSERT_LE(fill.Level, piece->MaxLevel);
        if (piece->Info[static_cast<std::size_t>(fill.Level)].IsGenerator) {
            EXPECT_EQ(fill.Locked, LockState::None) << "a working generator hides under a lock";
            ++workingGenerators;
        }
        if (IsChest(fill.Item)) {
            EXPECT_EQ(fill.Locked, LockState::TimeLocked);
        }
        // The rest of the loop body concerns the cooler chain alone. Free or webbed coolers count
        // as partners, while those under other locks cannot be reached yet and are left out.
        if (fill.Item != MergeType::CoolerGen) continue;
        if (fill.Tag == "tutorial_merge_object_a") {
            ++tutorialCoolers;
            EXPECT_EQ(fill.Level, 0);
            EXPECT_EQ(fill.Locked, LockState::None);
        } else if (fill.Locked == LockState::None || fill.Locked == LockState::Web) {
            partnerLevels.insert(fill.Level);
        }
    }
    EXPECT_EQ(tutorialCoolers, 1);
    // These partners carry the tagged cooler up to its first working level: two of level 0 make
    // level 1, that one joins the partner of level 1, and the result joins the partner of level 2
    // to make level 3.
    EXPECT_EQ(partnerLevels, (std::set<int>{0, 1, 2}));
    EXPECT_GE(workingGenerators, 2);

    ASSERT_FALSE(start.Clouds.empty());
    for (const CloudFillData& cloud : start.Clouds)
        for (const Vector2Int& tile : cloud.PiecesToUnlock) {
            const auto found = byTile.find({tile.x, tile.y});
            // Each tile a cloud uncovers must hold a piece, and that piece must wait for the same
            // level as the cloud. Otherwise cloud and piece would open at different times.
            ASSERT_NE(found, byTile.end()) << tile.x << "," << tile.y;
            EXPECT_EQ(found->second->Locked, LockState::Progress);
            EXPECT_EQ(found->second->LevelToUnlock, cloud.AgeToUnlock);
        }
}

/// A content folder whose board files are copies that a case may spoil; pictures and texts are
/// the shipped ones.
class BrokenCatalogueTest : public testing::AppTest {
protected:
    // The base SetUp has to come first because dataDir_ is needed for the folder. The pictures are
    // linked rather than copied, since no case changes them. The content folder is set before
    // Reset, whose restart makes the app read from it.
    void SetUp() override {
        AppTest::SetUp();
        content_ = dataDir_ / "content";
        fs::create_directories(content_ / "board");
        fs::create_directory_symlink(fs::path(NEST_SOURCE_DATA_DIR) / "sprites", content_ / "sprites");
        options_.contentDir = content_;
        Reset();
    }
    /// Fresh copies of the shipped files, read by a fresh app.
    void Reset() {
        // Overwriting is needed because Reset runs again before each case, on top of the files the
        // last one spoilt.
        for (const char* file : {"catalogue.json", "generators.json", "chests.json", "settings.json"})
            fs::copy_file(fs::path(NEST_SOURCE_DATA_DIR) / "board" / file, content_ / "board" / file,
                          fs::copy_options::overwrite_existing);
        Restart();
    }
    /// Replaces the first `from` in a board file by `to`.
    void Spoil(const std::string& file, const std::string& from, const std::string& to) {
        const fs::path path = content_ / "board" / file;
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        std::string body = text.str();
        const std::size_t at = body.find(from);
        // The search text must match the file to the letter, spaces included. If the shipped data
        // changes, this line reports which text is gone.
        ASSERT_NE(at, std::string::npos) << from;
        body.replace(at, from.size(), to);
        // The temporary stream is closed at the end of the statement, so the whole file is on disk
        // before Load reads it.
        std::ofstream(path) << body;
    }
    fs::path content_;
};

TEST_F(BrokenCatalogueTest, ABadFileNamesItsPathTheFieldAndTheReason) {
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* field;
        const char* reason;
        /// The file the message names, when it is not the spoilt one.
        const char* named = nullptr;
    };
    // Each row breaks one rule with one edit. Lowering MaxLevel from 10 to 9, for example, leaves
    // 11 levels in the list, and the message must say so. Since Spoil changes the first match, the
    // paths point at early entries such as Pieces[0]. Fields and reasons are matched as parts of
    // the message, so a row may give just the end of a path.
    const Case cases[] = {
        {"catalogue.json", R"("Icon": "pieces/CoolerItem_3")", R"("Icon": "pieces/CoolerItem_2")",
         "Pieces[0].Info[3].Icon", "shows another level too"},
        {"catalogue.json", R"("Icon": "pieces/BoxItem_4")", R"("Icon": "pieces/BoxItem_44")",
         "Pieces[1].Info[4].Icon", "is no picture"},
        {"catalogue.json", R"("MaxLevel": 10)", R"("MaxLevel": 9)", "Pieces[0].MaxLevel", "has 11 levels"},
        {"catalogue.json", R"("Rarity": 1,)", R"("Rarity": "high",)", "Pieces[0].Rarity",
         "expected a number"},
        {"catalogue.json", R"("GeneratorDataId": 2)", R"("GeneratorDataId": 9)", "GeneratorDataId",
         "has no generator table 9"},
        {"catalogue.json", R"("TreasureDataId": "1")", R"("TreasureDataId": "7")", "TreasureDataId",
         "has no chest table \"7\""},
        {"generators.json", R"("SecondsToRefill": 90)", R"("SecondsToRefill": 0)",
         "Generators[0].Tables[0].Data.SecondsToRefill", "must be above 0"},
        {"generators.json", R"("Chance": 0.8)", R"("Chance": 0.5)",
         "Generators[0].Tables[0].Data.SpawnChances", "sum to about 1"},
        {"generators.json", R"("Type": 502, "Level": 0, "Locked": 5)",
         R"("Type": 502, "Level": 0, "Locked": 0)", "Locked", "time-locked"},
        {"generators.json", R"("Type": 1001, "Level": 0)", R"("Type": 1234, "Level": 0)", "Type",
         "which the catalogue lacks"},
        {"generators.json", R"("OnDestoryItemChance": "bin_leftovers")", R"("OnDestoryItemChance": "bins")",
         "OnDestoryItemChance", "is no loot table"},
        {"chests.json", R"("Id": "tut_2")", R"("Id": "tut_3")", "TreasureTutorial", "\"tut_2\""},
        {"chests.json", R"("SecondsToUnlock": 300)", R"("SecondsToUnlock": 0)", "SpawnChances",
         "a chest in a table stays locked", "generators.json"},
        {"settings.json", R"("RefillAmount": 100)", R"("RefillAmount": 50)", "EnergyData.RefillAmount",
         "must be 100"},
        {"settings.json", R"("Type": 1002, "Level": 1, "Locked": 0)",
         R"("Type": 502, "Level": 0, "Locked": 5)", "RVBubbleSpawnChances", "no chest or generator"},
        {"settings.json", "{", "[", "(file)", "line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.to);
        // Starts from whole files again, so the error can come from this row's edit alone.
        Reset();
        Spoil(c.file, c.from, c.to);
        try {
            Catalogue::Load();
            ADD_FAILURE() << "loaded";
        } catch (const RecordError& e) {
            const std::string message = e.what();
            const std::string named = (fs::path("board") / (c.named ? c.named : c.file)).string();
            EXPECT_NE(message.find(named), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
}

TEST_F(BrokenCatalogueTest, AMissingFileIsNamed) {
    // The file goes after the app has started. Load reads the folder when it is called, so it
    // meets the gap.
    fs::remove(content_ / "board" / "chests.json");
    try {
        Catalogue::Load();
        ADD_FAILURE() << "loaded";
    } catch (const RecordError& e) {
        EXPECT_NE(std::string(e.what()).find("chests.json: (file): cannot be read"), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace nest
