// The tutorial controller arms sequences from the save, lets one play at a time, keeps their records
// in the main save and shares one set of pointers between them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app_test.h"
#include "board/generators/generator_data.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/scenes/screen_canvas.h"
#include "tutorials/controller/tutorial_controller.h"
#include "tutorials/display/tutorial_pointers.h"
#include "tutorials/sequence/tutorial_sequence.h"

namespace nest::testing {
namespace {

/// A sequence that records what the controller does to it and plays when told.
class ProbeSequence : public TutorialSequence {
public:
    // Counts the calls that arm the probe, so a test can tell armed once (1) from left alone
    // because its record is complete (0).
    int armed = 0;
    // Step numbers in the order they arrive, so a skipped or repeated step shows in one
    // comparison.
    std::vector<int> steps;

    // Subscribes to nothing: a probe begins through Trigger, not through a game event.
    void ListenForTriggers(int) override { ++armed; }
    // Must store the number in currentStep, because AdvanceStep goes on from there: after
    // ChangeStep(5) it asks for 6.
    void ChangeStep(int convoNum) override {
        currentStep = convoNum;
        steps.push_back(convoNum);
    }
    /// The trigger: the gate, then the begin.
    bool Trigger(bool markCompleteOnStart) {
        // The gate refuses for an unfinished prerequisite and also while another sequence plays; a
        // refused probe records no step.
        if (!AreAllPrereqsCompleted()) return false;
        // Step 0 comes back through ChangeStep, so steps holds {0} right after a begin. With
        // markCompleteOnStart the record is complete from here on, otherwise from CloseTutorial.
        BeginSequence(0, markCompleteOnStart);
        return true;
    }
};

using Record = TutorialSequenceSaveData;

// Order matters: SetUp loads the save, a test may then put records into it, and Build makes the
// controller that adopts them.
class TutorialControllerTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Strings::LoadTables(std::filesystem::path(NEST_SOURCE_DATA_DIR) / "text" / "files.json");
        PersistentData::Load();
    }
    /// The scene with the controller and the probes `names`, in registry order, started.
    void Build(const std::vector<std::string>& names) {
        LoadScene(2, [names](Scene& scene) {
            auto& controller = scene.CreateObject("TutorialController").AddComponent<TutorialController>();
            RectTransform& canvas = AddScreenCanvas(scene.CreateObject("UI"), "TutorialView", 75);
            controller.TutorialView = *canvas.GetObject().GetComponent<Canvas>();
            for (const std::string& name : names) {
                // The object's name turns up as the record's TutorialSequenceId, so names given to
                // Build have to match the ids given to Saved.
                auto& seq = AddStretchedChild(canvas, name).GetObject().AddComponent<ProbeSequence>();
                // The place in this list is the index Probe takes, and it sets the order in which
                // missing records are appended.
                controller.tutorialSequences.emplace_back(&seq);
            }
        });
    }
    TutorialController& Controller() { return TutorialController::Instance(); }
    ProbeSequence& Probe(std::size_t i) {
        // The unchecked cast holds because Build registers nothing but ProbeSequence; a bad index
        // throws from at().
        return static_cast<ProbeSequence&>(*Controller().tutorialSequences.at(i));
    }
    static std::shared_ptr<Record> Saved(std::string id, bool complete) {
        return std::make_shared<Record>(Record{.TutorialSequenceId = std::move(id), .IsComplete = complete});
    }
    // One string per record in list order, the id followed by "+" when complete or "-" when open,
    // for example "B+".
    static std::vector<std::string> SavedIds() {
        std::vector<std::string> ids;
        for (const auto& record : PersistentData::Data().TutorialSaveDatas)
            ids.push_back(record->TutorialSequenceId + (record->IsComplete ? "+" : "-"));
        return ids;
    }
};

TEST_F(TutorialControllerTest, ANewSaveArmsEverySequenceAndTheFirstCompletionListsThemAllOnDisk) {
    Build({"A", "B", "C"});
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Probe(i).armed, 1);
    EXPECT_FALSE(Controller().TutorialView->Enabled());

    // B marks itself complete as it begins, so its record is listed first.
    ASSERT_TRUE(Probe(1).Trigger(true));
    EXPECT_TRUE(Controller().TutorialView->Enabled());
    EXPECT_EQ(Probe(1).steps, std::vector<int>{0});
    // The begin lists B alone; A and C get their records when B closes.
    EXPECT_EQ(SavedIds(), (std::vector<std::string>{"B+"}));
    Probe(1).AdvanceStep();
    Probe(1).ChangeStep(5);
    Probe(1).AdvanceStep();
    EXPECT_EQ(Probe(1).steps, (std::vector<int>{0, 1, 5, 6}));

    Probe(1).CloseTutorial();
    EXPECT_FALSE(Controller().TutorialView->Enabled());
    EXPECT_FALSE(Probe(1).GetObject().ActiveSelf());
    // B is not listed twice, and the two missing records follow it in registry order, still open.
    EXPECT_EQ(SavedIds(), (std::vector<std::string>{"B+", "A-", "C-"}));
    PlayerData onDisk;
    // Reads the file into a fresh PlayerData, so this passes on what the close wrote rather than
    // on what is in memory.
    ASSERT_TRUE(PersistentData::LoadJson(PersistentData::FilePath(), onDisk));
    ASSERT_EQ(onDisk.TutorialSaveDatas.size(), 3u);
    EXPECT_EQ(onDisk.TutorialSaveDatas[0]->TutorialSequenceId, "B");
    EXPECT_TRUE(onDisk.TutorialSaveDatas[0]->IsComplete);
}

TEST_F(TutorialControllerTest, SavedRecordsAreAdoptedCompleteOnesHiddenAndStrangersKept) {
    // A reference to the live list, so the checks after Build see the changes made to it.
    auto& saved = PersistentData::Data().TutorialSaveDatas;
    saved = {Saved("Seasonal", false), Saved("A", false), Saved("B", false), Saved("B", true)};
    // Keeps the pointer itself, so the last check proves the very same record survived, not an
    // equal copy.
    const std::shared_ptr<Record> stranger = saved[0];
    Build({"A", "B"});

    EXPECT_EQ(Probe(0).armed, 1);
    // The later of two records with one id is the one the sequence holds.
    EXPECT_EQ(Probe(1).armed, 0);
    EXPECT_TRUE(Probe(1).IsComplete());
    EXPECT_EQ(Probe(1).SaveData, saved[3]);
    EXPECT_FALSE(Probe(1).GetObject().ActiveSelf());
    // Shared by identity: the sequence changes the list's own record.
    EXPECT_EQ(Probe(0).SaveData, saved[1]);

    ASSERT_TRUE(Probe(0).Trigger(false));
    EXPECT_FALSE(saved[1]->IsComplete);
    Probe(0).CloseTutorial();
    EXPECT_TRUE(saved[1]->IsComplete);
    EXPECT_EQ(saved[0], stranger);
    // Still four entries: the unknown id is untouched and the duplicate B is neither merged nor
    // dropped.
    EXPECT_EQ(SavedIds(), (std::vector<std::string>{"Seasonal-", "A+", "B+", "B+"}));
}

TEST_F(TutorialControllerTest, OneSequencePlaysAtATimeAndPrerequisitesWaitForTheirClose) {
    Build({"First", "Second", "Free"});
    // Added after Build, which works because the gate looks at the prerequisites when triggered.
    Probe(1).PrerequisiteTutorialSequences.emplace_back(&Probe(0));
    EXPECT_FALSE(Probe(1).Trigger(true));

    ASSERT_TRUE(Probe(0).Trigger(true));
    EXPECT_TRUE(Probe(0).IsComplete());
    // Complete since its begin, yet still playing: nobody else may start.
    EXPECT_FALSE(Probe(1).Trigger(true));
    // Free has no prerequisites, so its refusal comes from First still playing.
    EXPECT_FALSE(Probe(2).Trigger(true));
    Probe(0).CloseTutorial();
    EXPECT_TRUE(Probe(1).Trigger(false));
}

TEST_F(TutorialControllerTest, AnyCompletionClearsTheForcedGeneratorOutput) {
    Build({"A", "B"});
    GeneratorData forced;
    ASSERT_TRUE(Probe(0).Trigger(true));
    // Set after the begin, so it is the close that clears it. The pointer refers to a local of
    // this test.
    Controller().NextForcedSpawnGeneratorData = &forced;
    Probe(0).CloseTutorial();
    EXPECT_EQ(Controller().NextForcedSpawnGeneratorData, nullptr);
}

TEST_F(TutorialControllerTest, ThePointersAreMadeOnceAndTheMaskIsSharedByBothFingers) {
    Build({"A", "B"});
    TutorialController& controller = Controller();
    Transform& a = Probe(0).GetTransform();
    Transform& b = Probe(1).GetTransform();

    controller.ShowTutorialFingerTap(a, {300, 900}, false, true);
    TutorialFinger* tap = controller.TutorialFingerTap();
    TutorialMask* mask = controller.TutorialBlackoutMask();
    // Both are dereferenced below, so a missing one has to stop the test here.
    ASSERT_TRUE(tap && mask);
    // The mask ends first, the finger second, under the parent.
    EXPECT_EQ(mask->GetObject().Parent(), &a.GetObject());
    EXPECT_EQ(mask->GetObject().SiblingIndex(), 0);
    EXPECT_EQ(tap->GetObject().SiblingIndex(), 1);

    controller.ShowTutorialFingerTap(b, {500, 700}, false, false);
    // The second call moves the existing finger to the new parent instead of making another.
    EXPECT_EQ(controller.TutorialFingerTap(), tap);
    EXPECT_EQ(tap->GetObject().Parent(), &b.GetObject());
    Frames(1);
    EXPECT_NEAR(tap->pointer.rect->CanvasCenter().x, 500, 0.5f);
    EXPECT_NEAR(tap->pointer.rect->CanvasCenter().y, 700, 0.5f);

    // False leaves the mask up when the finger goes. The drag finger's hide below passes true and
    // takes down that same mask, though the tap finger brought it up.
    controller.HideTutorialFingerTap(false);
    EXPECT_FALSE(tap->Showing());
    EXPECT_TRUE(mask->GetObject().ActiveSelf());
    controller.ShowTutorialFingerDrag(b, {100, 100}, {400, 400}, false, false);
    EXPECT_TRUE(controller.TutorialFingerDrag()->Drags());
    controller.HideTutorialFingerDrag(true);
    EXPECT_FALSE(mask->GetObject().ActiveSelf());
}

}  // namespace
}  // namespace nest::testing
