/*
 * Reads the daydream puzzles from the design data and checks them before use. Parse turns text
 * into a list and tests what the text alone can show. Main adds the checks that need the app's
 * sprites and the piece catalogue, then keeps the result in the App's `Loaded`, so that later
 * calls return the same list without reading the file again.
 */
#include "home/daydream/day_dream_data.h"

#include <fmt/format.h>

#include <optional>
#include <set>

#include "board/merge/catalogue.h"
#include "board/merge/piece_data.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "foundation/design/design_file.h"

namespace nest::daydream_data {

using design_file::Fail;

namespace {
struct Loaded {
    std::optional<std::vector<DayDreamData>> puzzles;
};
}  // namespace

// The two numbers multiply to the size, as 4 x 3 = 12. {0, 0} marks a size that has no grid, and
// Parse rejects a puzzle by it, so a new size needs a case here to get through.
std::pair<int, int> GridOf(int size) {
    switch (size) {
        case 6:
            return {3, 2};
        case 12:
            return {4, 3};
        case 20:
            return {5, 4};
        default:
            return {0, 0};
    }
}

std::vector<DayDreamData> Parse(std::string_view text, std::string_view path) {
    DayDreamDb db = design_file::Read<DayDreamDb>(text, path);
    // The weighted draw of the early ages reaches the first six, so there must be six to reach.
    if (static_cast<int>(db.Puzzles.size()) < kEarlyPuzzles)
        Fail(path, "Puzzles",
             fmt::format("must hold at least {} puzzles, holds {}", kEarlyPuzzles, db.Puzzles.size()));
    for (std::size_t i = 0; i < db.Puzzles.size(); ++i) {
        const DayDreamData& puzzle = db.Puzzles[i];
        const std::string at = fmt::format("Puzzles[{}]", i);
        // The controller uses ids as indexes into this list, so a gap or a swap would open or
        // grant the wrong puzzle.
        if (puzzle.Id != static_cast<int>(i))
            Fail(path, at + ".Id", fmt::format("must equal its place in the list, {}", i));
        if (puzzle.Name.empty()) Fail(path, at + ".Name", "is empty");
        if (puzzle.Picture.empty()) Fail(path, at + ".Picture", "is empty");
        if (GridOf(puzzle.Size).first == 0) Fail(path, at + ".Size", "must be 6, 12 or 20");
        if (puzzle.RewardLevel < 0) Fail(path, at + ".RewardLevel", "is below 0");
        if (puzzle.UnlockAge < 0) Fail(path, at + ".UnlockAge", "is below 0");
    }
    // A plain return does not move a member out of a local; without the move the whole list would
    // be copied.
    return std::move(db.Puzzles);
}

const std::vector<DayDreamData>& Main(App& app) {
    Loaded& loaded = app.Static<Loaded>();
    if (!loaded.puzzles) {
        const std::filesystem::path file = app.GetAssets().ContentDir() / kPath;
        std::vector<DayDreamData> puzzles = Parse(design_file::ReadText(file), file.string());
        const PieceData* energy = Catalogue::Find(MergeType::Energy);
        for (std::size_t i = 0; i < puzzles.size(); ++i) {
            if (!app.GetAssets().HasSprite(puzzles[i].Picture))
                Fail(file.string(), fmt::format("Puzzles[{}].Picture", i),
                     fmt::format("no sprite called '{}'", puzzles[i].Picture));
            // The top level itself is allowed: with a MaxLevel of 8, a reward of 8 passes and 9
            // fails. When the catalogue has no energy chain, the upper limit is not checked.
            if (energy && puzzles[i].RewardLevel > energy->MaxLevel)
                Fail(file.string(), fmt::format("Puzzles[{}].RewardLevel", i),
                     fmt::format("the energy chain ends at level {}", energy->MaxLevel));
        }
        loaded.puzzles = std::move(puzzles);
    }
    return *loaded.puzzles;
}

}  // namespace nest::daydream_data
