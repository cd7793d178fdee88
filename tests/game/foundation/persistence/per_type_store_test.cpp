/*
 * Checks the store that keeps one JSON file per record type and id, using a small garden record
 * and the game's own event save. A load hands out the object already in memory if there is one;
 * otherwise it reads the stored file, then the shipped default, and at last falls back to a new
 * record. The tests compare the shared object with the text on disk, since the two differ until
 * SaveLocal writes. Restart drops the objects but keeps the files, which makes the next load read
 * the disk.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app_test.h"
#include "engine/data/data_folder.h"
#include "events/controller/events_controller.h"
#include "foundation/persistence/database.h"
#include "foundation/persistence/persistent_data_store.h"

namespace nest::testing {

/// A feature save of the tests' own.
struct GardenSave : Varnel::PersistentData<GardenSave> {
    // The 1 marks a record built from scratch; the tests use other numbers for stored and shipped
    // values, so the count tells where a record came from.
    int Flowers = 1;
    std::vector<std::string> Beds;
    // The order given here is the order in the file, after instanceId, and the tests compare that
    // text exactly.
    NEST_RECORD(Flowers, Beds)
};

namespace {

using Varnel::Database;

class PerTypeStoreTest : public AppTest {
protected:
    DataFolder& Folder() { return GetApp().GetDataFolder(); }
    // Reads the file itself and not the store's object; "(none)" stands for a missing file and
    // cannot be mistaken for stored JSON.
    std::string StoredText(std::string_view id = "Singleton") {
        return Folder().Read(Database::FilePath("GardenSave", id)).value_or("(none)");
    }

    /// Starts again with a content folder of the test's own, holding `defaultText` as the shipped
    /// default of the garden save.
    void ShipGardenDefault(const std::string& defaultText) {
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/nest-content-XXXXXX";
        contentDir_ = mkdtemp(pattern);
        const auto file = contentDir_ / Database::DefaultResourcePath("GardenSave", "Singleton");
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before Restart; the folders are made first because a stream does not create them.
        std::ofstream(file) << defaultText;
        options_.contentDir = contentDir_;
        Restart();
    }
    void TearDown() override {
        // The app is torn down first, and only then does its content folder go. The path is empty
        // in tests that shipped no default.
        AppTest::TearDown();
        if (!contentDir_.empty()) std::filesystem::remove_all(contentDir_);
    }

    std::filesystem::path contentDir_;
};

TEST_F(PerTypeStoreTest, TheFirstLoadMakesAndWritesANewRecord) {
    const std::shared_ptr<GardenSave> garden = GardenSave::Load();
    EXPECT_EQ(garden->instanceId, "Singleton");
    EXPECT_EQ(garden->Flowers, 1);
    EXPECT_EQ(StoredText(), R"({"instanceId":"Singleton","Flowers":1,"Beds":[]})");
    EXPECT_TRUE(std::filesystem::is_regular_file(Folder().Root() / "Database/Local/GardenSave/Singleton"));
    EXPECT_EQ(garden->ToString(), "GardenSave :: instanceId = Singleton");
}

TEST_F(PerTypeStoreTest, EachIdIsOneObjectForTheRun) {
    const auto garden = GardenSave::Load();
    garden->Flowers = 5;
    // Changes the file behind the store's back: a second read would give 99, while the object in
    // memory holds 5.
    ASSERT_TRUE(Folder().WriteAtomic(Database::FilePath("GardenSave", "Singleton"), R"({"Flowers":99})"));
    EXPECT_EQ(GardenSave::Load(), garden) << "no second read of the disk";
    EXPECT_EQ(GardenSave::Load()->Flowers, 5);

    const auto other = GardenSave::Load("Back");
    EXPECT_NE(other, garden);
    EXPECT_EQ(other->instanceId, "Back");
    EXPECT_NE(StoredText("Back"), "(none)");
    EXPECT_TRUE(garden->CheckEqualGeneric(*GardenSave::Load()));
    EXPECT_FALSE(garden->CheckEqual(*other));
}

TEST_F(PerTypeStoreTest, ASavedRecordComesBackAfterARestart) {
    const auto garden = GardenSave::Load();
    garden->Flowers = 12;
    garden->Beds = {"rose", "tulip"};
    garden->SaveLocal();
    Restart();
    const auto back = GardenSave::Load();
    EXPECT_EQ(back->Flowers, 12);
    EXPECT_EQ(back->Beds, (std::vector<std::string>{"rose", "tulip"}));
}

TEST_F(PerTypeStoreTest, ADamagedFileIsKeptAsideAndTheDefaultReplacesIt) {
    const auto path = Database::FilePath("GardenSave", "Singleton");
    ASSERT_TRUE(Folder().WriteAtomic(path, R"({"instanceId":"Singleton","Flowers":)"));
    ExpectError("Failed to read JSON at filePath: " + Folder().Path(path).string());
    const auto garden = GardenSave::Load();

    EXPECT_EQ(garden->Flowers, 1);
    EXPECT_EQ(StoredText(), R"({"instanceId":"Singleton","Flowers":1,"Beds":[]})");
    // concat adds to the file name without a separator, where the / operator would add a folder.
    // The suffix is the test clock's time, 3/1/2027 12:00:00 PM.
    const auto aside = std::filesystem::path(path).concat(".damaged-20270301-120000");
    EXPECT_EQ(Folder().Read(aside).value_or("(none)"), R"({"instanceId":"Singleton","Flowers":)");
}

TEST_F(PerTypeStoreTest, DeletingAllDataStartsEveryTypeAfresh) {
    const auto garden = GardenSave::Load();
    garden->Flowers = 8;
    garden->SaveLocal();
    EventsController::EventSaveData().EventBoardData.Currency = 3;
    EventsController::EventSaveData().SaveLocal();
    ASSERT_TRUE(Folder().WriteAtomic("DeviceIdentifier", "keep-me\n"));

    Database::DeleteAllData();
    EXPECT_FALSE(std::filesystem::exists(Folder().Root() / "Database"));
    EXPECT_TRUE(Folder().Exists("DeviceIdentifier")) << "only the store's files go";
    // GetInstance only looks up objects in memory, so it must be asked before the next Load
    // registers a new one.
    EXPECT_EQ(Database::GetInstance<GardenSave>("Singleton"), nullptr);

    const auto fresh = GardenSave::Load();
    // The test still holds the old record, so its address cannot be reused and different pointers
    // do mean different objects.
    EXPECT_NE(fresh, garden);
    EXPECT_EQ(fresh->Flowers, 1);
    EXPECT_EQ(EventsController::EventSaveData().EventBoardData.Currency, 0);
}

TEST_F(PerTypeStoreTest, ARecordWithoutAFileStartsFromTheShippedDefault) {
    // The default has no instanceId; the stored text below shows that loading fills it in.
    ShipGardenDefault(R"({"Flowers": 7, "Beds": ["herbs"]})");
    const auto garden = GardenSave::Load();
    EXPECT_EQ(garden->Flowers, 7);
    EXPECT_EQ(garden->Beds, std::vector<std::string>{"herbs"});
    EXPECT_EQ(StoredText(), R"({"instanceId":"Singleton","Flowers":7,"Beds":["herbs"]})");

    // A stored file wins over the default from then on.
    garden->Flowers = 2;
    garden->SaveLocal();
    Restart();
    EXPECT_EQ(GardenSave::Load()->Flowers, 2);
}

TEST_F(PerTypeStoreTest, ANullDefaultMeansANewRecord) {
    ShipGardenDefault("null\n");
    EXPECT_EQ(GardenSave::Load()->Flowers, 1);
}

TEST_F(PerTypeStoreTest, AFaultyShippedDefaultNamesItsPathAndMember) {
    // A damaged stored file is replaced, but a fault in the shipped default throws, with the path
    // and the member in the message.
    ShipGardenDefault(R"({"Flowers": "many"})");
    try {
        GardenSave::Load();
        FAIL() << "a faulty default loaded";
    } catch (const RecordError& e) {
        EXPECT_NE(std::string(e.what()).find("DefaultPlayerData/Database/GardenSave/Singleton.json"),
                  std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("Flowers"), std::string::npos) << e.what();
    }
}

TEST_F(PerTypeStoreTest, TheShippedEventSaveIsANewEventsOpening) {
    const EventSave& save = EventsController::EventSaveData();
    EXPECT_EQ(save.EventBoardData.Energy, 100);
    EXPECT_TRUE(save.EventBoardData.EnergyData.ShouldAllowRefills);
    EXPECT_TRUE(Folder().Exists(Database::FilePath("EventSave", "Singleton")));
}

TEST_F(PerTypeStoreTest, APausedStoreWritesEachQueuedRecordOnceWhenResumed) {
    const auto garden = GardenSave::Load();
    Database::PauseEdit("sync");
    // Each reason holds the store by itself, so writing starts again only when both are lifted.
    Database::PauseEdit("tutorial");
    garden->Flowers = 4;
    garden->SaveLocal();
    garden->SaveLocal();
    Database::ResumeEdit("sync", false);
    EXPECT_EQ(StoredText(), R"({"instanceId":"Singleton","Flowers":1,"Beds":[]})") << "one reason is left";
    Database::ResumeEdit("tutorial", false);
    EXPECT_EQ(StoredText(), R"({"instanceId":"Singleton","Flowers":4,"Beds":[]})");

    Database::PauseEdit("sync");
    garden->Flowers = 9;
    garden->SaveLocal();
    // With true the waiting writes are dropped: the file stays at 4 although the object in memory
    // holds 9.
    Database::ResumeEdit("sync", true);
    EXPECT_EQ(StoredText(), R"({"instanceId":"Singleton","Flowers":4,"Beds":[]})") << "the queue was dropped";
}

TEST_F(PerTypeStoreTest, ARecordWithoutAnIdIsNeverRegistered) {
    auto garden = std::make_shared<GardenSave>();
    garden->instanceId.clear();
    ExpectError("Add Reference - Data instanceId is null. Reference can't be added");
    Database::AddReference(garden);
    // The lookup uses the same empty id, so a record registered under it would be found here.
    EXPECT_EQ(Database::GetInstance("GardenSave", ""), nullptr);
}

}  // namespace
}  // namespace nest::testing
