/*
 * Turns the design file of tutorial sequences into a checked list, and that list into live objects
 * under the overlay canvas. Reading comes first: `Main` parses the file on first use and keeps the
 * result, and `BuildTutorialView` walks that list twice, once to create the sequences and once to
 * link them. `Parse` refuses unknown classes and unregistered prerequisites, which is why the
 * building code looks both up without testing for a miss. The order of the file becomes the order
 * of the controller's `tutorialSequences`.
 */
#include "tutorials/controller/tutorial_registry.h"

#include <map>
#include <optional>
#include <set>
#include <string>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/design/design_file.h"
#include "foundation/kit/ui_node.h"
#include "foundation/scenes/screen_canvas.h"
#include "tutorials/age_up/tutorial_sequence_age_up_layout.h"
#include "tutorials/chests/tutorial_sequence_locked_chest_layout.h"
#include "tutorials/chests/tutorial_sequence_merge_chest_layout.h"
#include "tutorials/chests/tutorial_sequence_unlocked_chest_layout.h"
#include "tutorials/collecting/tutorial_sequence_coin_layout.h"
#include "tutorials/collecting/tutorial_sequence_collect_energy_layout.h"
#include "tutorials/controller/tutorial_controller.h"
#include "tutorials/empty_generator/tutorial_sequence_empty_generator_layout.h"
#include "tutorials/energy_refill/tutorial_sequence_energy_refill_layout.h"
#include "tutorials/first_home/tutorial_sequence_go_to_meta_layout.h"
#include "tutorials/first_home/tutorial_sequence_reward_layout.h"
#include "tutorials/first_merge/tutorial_sequence_merge_layout.h"
#include "tutorials/grow_up/tutorial_sequence_grow_up_layout.h"
#include "tutorials/item_info/tutorial_sequence_item_info_layout.h"
#include "tutorials/item_shop/tutorial_flash_sale_layout.h"
#include "tutorials/sequence/tutorial_sequence.h"
#include "tutorials/vacation/tutorial_sequence_vacation_layout.h"

namespace nest::tutorial_registry {

namespace {
// Over the screens, pop-ups and messages; under the flying icons and the purchase spinner.
constexpr int kSortOrder = 75;

using Builder = TutorialSequence& (*)(Object&, const TutorialSequenceRecord&);

// Keyed by a record's `Class`, not its `Name`, so two records may share a class as long as their
// names differ. A new sequence class needs an entry here, or `Parse` refuses each record that uses
// it.
const std::map<std::string, Builder, std::less<>>& Builders() {
    // `std::less<>` lets `KnowsClass` search with a `string_view` without making a `std::string`
    // first.
    static const std::map<std::string, Builder, std::less<>> builders = {
        {"TutorialSequenceMerge", &BuildTutorialSequenceMerge},
        {"TutorialSequenceGoToMeta", &BuildTutorialSequenceGoToMeta},
        {"TutorialSequenceReward", &BuildTutorialSequenceReward},
        {"TutorialSequenceUnlockedChest", &BuildTutorialSequenceUnlockedChest},
        {"TutorialSequenceLockedChest", &BuildTutorialSequenceLockedChest},
        {"TutorialSequenceMergeChest", &BuildTutorialSequenceMergeChest},
        {"TutorialSequenceCoin", &BuildTutorialSequenceCoin},
        {"TutorialSequenceCollectEnergy", &BuildTutorialSequenceCollectEnergy},
        {"TutorialSequenceItemInfo", &BuildTutorialSequenceItemInfo},
        {"TutorialSequenceEmptyGenerator", &BuildTutorialSequenceEmptyGenerator},
        {"TutorialSequenceEmptyGeneratorTwo", &BuildTutorialSequenceEmptyGeneratorTwo},
        {"TutorialSequenceEnergyRefill", &BuildTutorialSequenceEnergyRefill},
        {"TutorialSequenceAgeUp", &BuildTutorialSequenceAgeUp},
        {"TutorialSequenceGrowUp", &BuildTutorialSequenceGrowUp},
        {"TutorialSequenceVacation", &BuildTutorialSequenceVacation},
        {"TutorialFlashSale", &BuildTutorialFlashSale},
    };
    return builders;
}

// The optional tells a registry not yet read from one that was read and holds no sequences.
struct Loaded {
    std::optional<TutorialSequenceList> main;
};
}  // namespace

bool KnowsClass(std::string_view name) {
    return Builders().contains(name);
}

// Takes two passes because a prerequisite may name a sequence further down the list: `names` must
// be full before the second pass looks anything up.
TutorialSequenceList Parse(std::string_view text, std::string_view path) {
    TutorialSequenceList list = design_file::Read<TutorialSequenceList>(text, path);
    std::set<std::string> names;
    for (std::size_t i = 0; i < list.Sequences.size(); ++i) {
        const TutorialSequenceRecord& seq = list.Sequences[i];
        const std::string at = fmt::format("Sequences[{}]", i);
        if (seq.Name.empty()) design_file::Fail(path, at + ".Name", "a sequence needs a name, its save id");
        // `insert` reports false in `.second` for a name already present, so the later of two
        // equal names is blamed: with the same name at 2 and 5, the field is `Sequences[5].Name`.
        if (!names.insert(seq.Name).second)
            design_file::Fail(path, at + ".Name", fmt::format("\"{}\" comes twice", seq.Name));
        if (!KnowsClass(seq.Class))
            design_file::Fail(path, at + ".Class", fmt::format("\"{}\" is no tutorial sequence", seq.Class));
    }
    for (std::size_t i = 0; i < list.Sequences.size(); ++i) {
        const TutorialSequenceRecord& seq = list.Sequences[i];
        for (std::size_t p = 0; p < seq.Prerequisites.size(); ++p) {
            const std::string& before = seq.Prerequisites[p];
            const std::string at = fmt::format("Sequences[{}].Prerequisites[{}]", i, p);
            if (!names.contains(before))
                design_file::Fail(path, at, fmt::format("\"{}\" is no registered sequence", before));
            // A sequence that needs its own completion first could never be triggered.
            if (before == seq.Name) design_file::Fail(path, at, "a sequence cannot wait for itself");
        }
    }
    return list;
}

const TutorialSequenceList& Main() {
    Loaded& loaded = App::Current().Static<Loaded>();
    if (!loaded.main) {
        // If reading or parsing throws, `loaded.main` stays empty and the next call tries again.
        // Once set it is not replaced, so references handed out earlier keep pointing at the same
        // list.
        const auto file = App::Current().GetAssets().ContentDir() / TutorialSequenceList::kMainPath;
        loaded.main = Parse(design_file::ReadText(file), file.string());
    }
    return *loaded.main;
}

void BuildTutorialView(Object& uiRoot, TutorialController& controller) {
    RectTransform& canvas = AddScreenCanvas(uiRoot, "TutorialView", kSortOrder);
    controller.TutorialView = *canvas.GetObject().GetComponent<Canvas>();

    std::map<std::string, Handle<TutorialSequence>, std::less<>> byName;
    for (const TutorialSequenceRecord& record : Main().Sequences) {
        Object& object = AddStretchedChild(canvas, record.Name).GetObject();
        // The builder gets the whole record, but the step and dialog below are set on the sequence
        // after it returns; a builder that needs them has to read them from `record`.
        TutorialSequence& seq = Builders().find(record.Class)->second(object, record);
        seq.SequentialStep = record.SequentialStep;
        // An empty dialog leaves `TutorialDialog` as the builder left it. Otherwise the sequence
        // gets its own copy, so changing it does not touch the cached registry.
        if (!record.Dialog.dialog.empty()) seq.TutorialDialog = std::make_shared<DialogData>(record.Dialog);
        byName[record.Name] = Handle<TutorialSequence>(&seq);
        controller.tutorialSequences.push_back(byName[record.Name]);
    }
    // Prerequisites are linked only once every sequence exists: if record 0 waits for record 3,
    // there is no handle for record 3 during the first walk.
    for (const TutorialSequenceRecord& record : Main().Sequences)
        for (const std::string& before : record.Prerequisites)
            byName[record.Name]->PrerequisiteTutorialSequences.push_back(byName.find(before)->second);
}

}  // namespace nest::tutorial_registry
