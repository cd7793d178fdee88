/*
 * Checks which character model is shown, and how character files are read. One fixture builds a
 * home scene by hand, then drives the holder through purchases, flashbacks, fidgets and
 * expressions, and checks that its animation and face handles follow the model on show. Its scene
 * pointers are null until Start has run. The other fixture writes a single doll.json into a
 * temporary folder and loads it through the library, once as a valid model without a face and then
 * as a row of broken files, whose errors must name the field and the reason.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app_test.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/prop_error.h"
#include "engine/render/texture.h"
#include "engine/tween/animator.h"
#include "foundation/persistence/persistent_data.h"
#include "home/character/animation_control.h"
#include "home/character/character_library.h"
#include "home/character/facial_expressions.h"
#include "home/character/player_holder.h"
#include "home/character/player_holder_layout.h"
#include "home/character/player_swap_upgrade.h"
#include "home/rooms/room_settings.h"
#include "home/sets/home_set.h"
#include "home/upgrades/upgrade_controller.h"
#include "home/upgrades/upgrade_data.h"

namespace nest {
namespace {

/// The home set with the character's holder and rooms made by hand: the room of the player's age
/// (the three-year-old's, whose bed dresses the child in pyjamas) and the baby's room to visit.
class CharacterTest : public testing::AppTest {
protected:
    // Plain pointers into the scene, which owns the objects. They must not be used after a Restart
    // until Start has filled them again.
    struct Room {
        RoomSettings* settings = nullptr;
        UpgradeData* bed = nullptr;
        UpgradeData* lamp = nullptr;
    };

    // Builds a room with two upgrades: the bed, which may be linked to an outfit, and the lamp,
    // which never is and so serves as the purchase that must change nothing.
    static Room MakeRoom(Object& home, const char* model, glm::vec3 place, bool withSwap, bool bedBought) {
        Object& object = home.CreateChild(std::string("room_") + model);
        Room room;
        room.settings = &object.AddComponent<RoomSettings>();
        room.settings->Model = model;
        // Not zero, so the start test can tell whether the offset was really added to the view's
        // position.
        room.settings->PlayerViewOffset = {0.0f, 0.1f, 0.0f};
        Object& spot = object.CreateChild("PlayerPosition");
        // Nothing here moves the parents, so this local place is also the world position that the
        // start test expects of the holder.
        spot.GetTransform().localPosition = place;
        room.settings->PlayerPosition = spot.GetTransform();
        room.bed = &object.CreateChild("Bed").AddComponent<UpgradeData>();
        room.bed->Unlocked = bedBought;
        room.lamp = &object.CreateChild("Lamp").AddComponent<UpgradeData>();
        if (withSwap) {
            auto& swap = object.CreateChild("Pyjamas").AddComponent<PlayerSwapUpgrade>();
            // This link makes the bed the upgrade that swaps the model. The baby's room is built
            // without it, so a visit there has no outfit to offer.
            swap.UpgradeToSwap = *room.bed;
            swap.ModelToSwap = "child_3_pyjamas";
        }
        return room;
    }

    /// Builds the scene the way the main scene orders it: the holder first, then the rooms.
    void Start(bool bedBought) {
        PersistentData::Load();
        LoadScene(1, [this, bedBought](Scene& scene) {
            scene.CreateObject("UpgradeController").AddComponent<UpgradeController>();
            Object& homeObject = scene.CreateObject("HomeSet");
            home_ = &homeObject.AddComponent<HomeSet>();
            holder_ = &BuildPlayerHolder(homeObject);
            current_ = MakeRoom(homeObject, "child_3", {2.0f, 0.0f, 3.0f}, true, bedBought);
            visited_ = MakeRoom(homeObject, "baby", {1.0f, 0.0f, 2.0f}, false, false);
            // Set inside the build step, after the holder exists and before the frames below run,
            // so the holder finds its room when it is updated.
            home_->CurrentRoom = *current_.settings;
        });
        Frames(2);
    }

    // Gives an empty string when there is no model, so a comparison fails with a readable message.
    // It looks at Player only, so a flashback model is not reported.
    std::string Shown() const { return holder_->Player ? holder_->Player->Name() : ""; }
    void Buy(UpgradeData& upgrade) { UpgradeController::Instance().OnUpgradePurchased(upgrade); }

    HomeSet* home_ = nullptr;
    PlayerHolder* holder_ = nullptr;
    Room current_, visited_;
};

TEST_F(CharacterTest, StartShowsTheRoomsModelOrTheOutfitAlreadyBoughtAtTheRoomsPlace) {
    for (const bool bought : {false, true}) {
        SCOPED_TRACE(bought ? "bed bought before" : "bed not bought");
        Start(bought);
        EXPECT_EQ(Shown(), bought ? "child_3_pyjamas" : "child_3");
        EXPECT_EQ(holder_->GetTransform().Position(), glm::vec3(2.0f, 0.0f, 3.0f));
        EXPECT_EQ(holder_->PlayerView->localPosition,
                  holder_->OrgPlayerViewPos + glm::vec3(0.0f, 0.1f, 0.0f));
        // Both handles must belong to the model now shown. In the pass with the bed bought,
        // handles left on the plain child_3 model would fail here.
        EXPECT_EQ(holder_->animControl.Get(), holder_->Player->GetComponent<AnimationControl>());
        EXPECT_EQ(holder_->Expressions.Get(), holder_->Player->GetComponent<FacialExpressions>());
        // Gives the second pass a fresh app, so nothing of the first scene carries over.
        Restart();
    }
}

TEST_F(CharacterTest, OnlyTheSwapUpgradeDressesTheChildAndOnlyOnce) {
    Start(false);
    // Objects are compared by address, because a needless respawn of the same model would have the
    // same name and go unnoticed.
    const Object* model = holder_->Player.Get();
    Buy(*current_.lamp);
    EXPECT_EQ(holder_->Player.Get(), model) << "another upgrade leaves the model";
    Buy(*current_.bed);
    EXPECT_EQ(Shown(), "child_3_pyjamas");
    const Object* outfit = holder_->Player.Get();
    Buy(*current_.bed);
    Buy(*current_.lamp);
    // Lets a frame pass, so a swap put off to the next update would be caught as well.
    Frames(1);
    EXPECT_EQ(holder_->Player.Get(), outfit) << "further purchases spawn nothing";
}

TEST_F(CharacterTest, FlashbackShowsTheVisitedAgeAndReturnsToTheOutfit) {
    Start(true);
    Object* outfit = holder_->Player.Get();
    // Flashback takes no argument and goes by this field, so the room has to be set first.
    home_->FlashbackRoom = *visited_.settings;
    holder_->Flashback();
    ASSERT_TRUE(holder_->FlashbackPlayer);
    EXPECT_EQ(holder_->FlashbackPlayer->Name(), "baby");
    // The outfit is hidden, not destroyed. That is why the same pointer can be checked again after
    // the return.
    EXPECT_FALSE(outfit->ActiveSelf());
    EXPECT_EQ(holder_->animControl.Get(), holder_->FlashbackPlayer->GetComponent<AnimationControl>());
    Frames(1);
    EXPECT_EQ(holder_->Player.Get(), outfit) << "the visited room's upgrades dress no one";

    holder_->ExitFlashback();
    // By the end of this frame the visiting model must be gone and its handle must test false.
    Frames(1);
    EXPECT_FALSE(holder_->FlashbackPlayer);
    EXPECT_TRUE(outfit->ActiveSelf());
    EXPECT_EQ(holder_->animControl.Get(), outfit->GetComponent<AnimationControl>());
}

TEST_F(CharacterTest, FidgetPlaysOnceThenTheIdleResumes) {
    Start(false);
    auto* animator = holder_->Player->GetComponent<Animator>();
    EXPECT_EQ(animator->CurrentClip(), "Idle");
    holder_->PlayFidget();
    Frames(1);
    EXPECT_EQ(animator->CurrentClip(), "Fidget");
    // The test does not ask for the idle again, so it has to resume by itself. A fidget lasting
    // longer than these frames would fail here.
    Frames(180);
    EXPECT_EQ(animator->CurrentClip(), "Idle");
}

TEST_F(CharacterTest, FaceShowsTheExpressionsPictureAndAModelWithoutFacesIgnoresIt) {
    Start(false);
    FacialExpressions& face = *holder_->Expressions;
    face.ChangeExpression(Expressions::Joy);
    const Material& material = face.Renderer->material;
    // The expression's number is the index into Textures, so the two orders must match. The
    // rectangle is compared too, because pictures that share one texture differ only there.
    EXPECT_EQ(material.baseMap, face.Textures[static_cast<int>(Expressions::Joy)]->texture);
    EXPECT_EQ(material.baseMapRect, face.Textures[static_cast<int>(Expressions::Joy)]->uv);

    // This component was given no renderer and no pictures. The change must be ignored without a
    // crash, leaving the starting Smile.
    auto& bare = holder_->GetObject().CreateChild("faceless").AddComponent<FacialExpressions>();
    bare.ChangeExpression(Expressions::Cry);
    EXPECT_EQ(bare.Current(), Expressions::Smile);
}

/// A content folder of its own with one character file.
class CharacterFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of its own: tests of this fixture run side by side in separate processes.
        char pattern[] = "/tmp/nest-characters-XXXXXX";
        // mkdtemp fills in the X characters in place, so the pattern has to be a writable array.
        // The path keeps its own copy of the text.
        folder_ = mkdtemp(pattern);
        std::filesystem::create_directories(folder_ / "characters");
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // library reads it. Opening also empties the file, so each case replaces the one before.
    void Write(const std::string& text) { std::ofstream(folder_ / "characters" / "doll.json") << text; }

    std::filesystem::path folder_;
};

constexpr const char* kBody =
    R"({"name": "body", "pivot": [0, 0.2, 0], "parts": [{"shape": "sphere", "radius": 0.1, "color": "#ffffff"}]})";
constexpr const char* kHead =
    R"({"name": "head", "parent": "body", "pivot": [0, 0.3, 0], "parts": [{"shape": "sphere", "radius": 0.1, "color": "#ffffff"}]})";

// The groups are comma-separated objects placed inside the list. Extra fields land after its
// closing bracket, so more has to begin with its own comma.
std::string Doll(const std::string& groups, const std::string& more = "") {
    return R"({"idle": "stand", "fidget": "wave", "groups": [)" + groups + "]" + more + "}";
}

TEST_F(CharacterFileTest, AFacelessModelSpawnsAndIgnoresExpressions) {
    Write(Doll(std::string(kBody) + "," + kHead));
    CharacterLibrary library(folder_);
    library.LoadAll();
    AppOptions options;
    // Saves go below the temporary folder too, so TearDown removes them with the rest.
    options.dataDir = folder_ / "save";
    options.contentDir = folder_;
    options.logToStderr = false;
    App app(options);
    Object& root = app.GetScenes().Persistent().CreateObject("root");
    Object* doll = library.Spawn("doll", root);
    ASSERT_NE(doll, nullptr);
    auto* face = doll->GetComponent<FacialExpressions>();
    // The component is present even though the file has no face entry, so callers can ask for an
    // expression without checking the model first.
    ASSERT_NE(face, nullptr);
    face->ChangeExpression(Expressions::Sad);
    EXPECT_EQ(face->Current(), Expressions::Smile);
}

TEST_F(CharacterFileTest, ABadFileIsReportedWithItsFieldAndReason) {
    struct Case {
        std::string text;
        std::string field;
        std::string reason;
    };
    const std::string body(kBody), head(kHead);
    // Body and head take places 0 and 1, so an added part is reported as groups[2]. The replace
    // call overwrites the five letters of stand, which begin at position 10 of the text, with a
    // clip name that is not accepted. The face case asks for a width of 0.5 on a head only 0.2
    // across.
    const Case cases[] = {
        {"{\"groups\": [", "", "not valid JSON"},
        {Doll(body), "groups", "needs a part named \"head\""},
        {Doll(body + "," + head).replace(10, 5, "dance"), "idle", "must be one of"},
        {Doll(body + "," + head + R"(, {"name": "tail", "pivot": [0, 0, 0], "parts": []})"), "groups[2].name",
         "must be one of"},
        {Doll(body + "," + head + R"(, {"name": "rightArm", "mirror": "leftArm"})"), "groups[2].mirror",
         "not a part listed before"},
        {Doll(R"({"name": "body", "pivot": [0, 0, 0], "parts": [{"shape": "sphere", "radius": 0}]},)" + head),
         "groups[0].parts[0].radius", "must be from"},
        {Doll(
             body + "," + head,
             R"(, "face": {"center": [0, 0.3, 0], "radius": [0.1, 0.1, 0.1], "size": [0.5, 0.1], "color": "#ffeedd"})"),
         "face.size", "cannot be wider"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Write(c.text);
        try {
            CharacterLibrary(folder_).LoadAll();
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "the file was taken";
        } catch (const DataError& e) {
            EXPECT_EQ(std::filesystem::path(e.File()).filename(), "doll.json");
            // The field must match exactly and is empty when the text is not JSON at all. The
            // reason is searched for a part only, so it may carry more detail.
            EXPECT_EQ(e.Field(), c.field);
            EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.Reason();
        }
    }
}

}  // namespace
}  // namespace nest
