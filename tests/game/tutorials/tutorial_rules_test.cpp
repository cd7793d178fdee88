// The tutorial registry against the opening flow and the first task list: a sequence that waits for
// one that may never come, or a first merge whose pieces cannot make the first task, would leave
// the opening stuck, so the launch refuses them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app_test.h"
#include "board/grid/start_board.h"
#include "board/merge/catalogue.h"
#include "economy/tasks/task_list_db.h"
#include "engine/data/record.h"
#include "foundation/localization/strings.h"
#include "tutorials/controller/tutorial_registry.h"
#include "tutorials/controller/tutorial_rules.h"

namespace nest {
namespace {

// The members are public because the table's lambdas reach them through a plain TutorialRulesTest
// reference, which protected members would not allow from the class that TEST_F derives.
class TutorialRulesTest : public testing::AppTest {
public:
    void SetUp() override {
        AppTest::SetUp();
        Catalogue::Load();
        Reload();
    }
    // Takes both members afresh from their Main sources, so that an edit made for one case is gone
    // before the next.
    void Reload() {
        registry_ = tutorial_registry::Main();
        tasks_ = TaskListDb::Main(GetApp());
    }
    void Check(const std::function<bool(std::string_view)>& hasText = {}) {
        tutorial_rules::Check(registry_, tasks_, StartBoard::Main(), "sequences.json", hasText);
    }
    // Finds by Class, while Prerequisites hold Names, so a case that adds a wait goes through
    // .Name. The reference points into registry_.Sequences: edits land there, and it must not be
    // kept across a Reload.
    TutorialSequenceRecord& Seq(const std::string& cls) {
        for (TutorialSequenceRecord& seq : registry_.Sequences)
            if (seq.Class == cls) return seq;
        throw std::runtime_error("no sequence of class " + cls);
    }

    TutorialSequenceList registry_;
    TaskListDb tasks_;
};

TEST_F(TutorialRulesTest, TheShippedRegistryKeepsTheOpeningFlowAndItsTexts) {
    Strings::LoadTables(std::filesystem::path(NEST_SOURCE_DATA_DIR) / "text" / "files.json");
    EXPECT_NO_THROW(Check([](std::string_view key) { return Strings::Has(key); }));
    // The key of the first sentence in the opening sequence's dialog. A lookup that knows every
    // key but this one must be refused, which shows that the texts are really checked.
    const std::string first = registry_.Sequences[0].Dialog.dialog.at(0).sentences.at(0);
    EXPECT_THROW(Check([&](std::string_view key) { return key != first; }), RecordError);
}

TEST_F(TutorialRulesTest, ABrokenRegistryIsStoppedWithTheFieldAndReason) {
    using T = TutorialRulesTest;
    // `what` labels a failure, `breakIt` spoils the freshly loaded data, and `reason` is a piece
    // of text the error must contain, so that a refusal by some other rule does not pass for the
    // right one.
    struct Case {
        const char* what;
        std::function<void(T&)> breakIt;
        const char* reason;
    };
    const Case cases[] = {
        {"another sequence first",
         [](T& t) { std::swap(t.registry_.Sequences[0], t.registry_.Sequences[1]); }, "Sequences[0].Class"},
        {"a sequence that does not wait for the first merge",
         [](T& t) { t.Seq("TutorialSequenceAgeUp").Prerequisites.clear(); }, "waits for the first merge"},
        {"two at step 7", [](T& t) { t.Seq("TutorialSequenceAgeUp").SequentialStep = 7; }, "not 2"},
        {"go-to-home without the coins",
         [](T& t) { t.Seq("TutorialSequenceGoToMeta").Prerequisites = {t.registry_.Sequences[0].Name}; },
         "follows the coin one"},
        {"a sequence waits for go-to-home",
         [](T& t) {
             t.Seq("TutorialSequenceAgeUp").Prerequisites.push_back(t.Seq("TutorialSequenceGoToMeta").Name);
         },
         "nothing waits for the go-to-home"},
        {"a sequence waits for the item info",
         [](T& t) {
             t.Seq("TutorialSequenceAgeUp").Prerequisites.push_back(t.Seq("TutorialSequenceItemInfo").Name);
         },
         "may never complete"},
        {"a sequence other than go-to-home waits for the coins",
         [](T& t) {
             t.Seq("TutorialSequenceAgeUp").Prerequisites.push_back(t.Seq("TutorialSequenceCoin").Name);
         },
         "may never complete"},
        {"one forced spawn", [](T& t) { t.registry_.Sequences[0].ForcedSpawns.pop_back(); },
         "forces 2 spawns"},
        {"a forced spawn past its chain", [](T& t) { t.registry_.Sequences[0].ForcedSpawns[0].Level = 11; },
         "ForcedSpawns[0]: CoolerItem level 11 is no catalogue piece"},
        {"a second spawn with no partner",
         [](T& t) { t.registry_.Sequences[0].ForcedSpawns[1].Type = MergeType::ScienceItem; },
         "an equal piece"},
        {"a merge the first task does not want",
         [](T& t) { t.tasks_.TaskLists[0].Tasks[0].Requirements[0].RequestedLevel = 2; },
         "what the first task wants"},
        {"a first task past level 2",
         [](T& t) {
             // Both spawns rise together with the requirement: two pieces of level 2 merge into
             // level 3, which is what the task now asks for. The pair still matches, so the cap on
             // the level is what has to refuse it.
             for (GeneratorSpawnData& spawn : t.registry_.Sequences[0].ForcedSpawns) spawn.Level = 2;
             t.tasks_.TaskLists[0].Tasks[0].Requirements[0].RequestedLevel = 3;
         },
         "level 2 at most"},
    };
    for (const Case& c : cases) {
        Reload();
        // Runs outside the try, so a class that Seq cannot find ends the test instead of counting
        // as a refusal.
        c.breakIt(*this);
        try {
            Check();
            // Reached only when Check accepts the broken data. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << c.what << ": passed";
        } catch (const RecordError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos)
                << c.what << ": " << error.what();
            EXPECT_NE(std::string(error.what()).find("sequences.json: "), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace nest
