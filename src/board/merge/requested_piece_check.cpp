/*
 * Checks one entry of a request pool in three steps, level range, kind, then length of the chain,
 * and returns the catalogue's own entry. Each failed step goes to `design_file::Fail` with the
 * field to blame.
 */
#include "board/merge/requested_piece_check.h"

#include <fmt/format.h>

#include "board/merge/catalogue.h"
#include "board/merge/merge_piece_controller.h"
#include "foundation/design/design_file.h"

namespace nest {

const PieceData& CheckRequestedPiece(std::string_view path, const std::string& at, const DailyTaskData& entry,
                                     int maxLevel) {
    if (entry.Level < 1 || entry.Level > maxLevel)
        design_file::Fail(path, at + ".Level",
                          fmt::format("must lie from 1 to {}, is {}", maxLevel, entry.Level));
    const PieceData* data = Catalogue::Find(entry.Type);
    if (!data || IsGenerator(entry.Type) || IsChest(entry.Type) || IsCollectable(entry.Type))
        design_file::Fail(path, at + ".Type",
                          fmt::format("kind {} is no chain of the catalogue", static_cast<int>(entry.Type)));
    // The pool's limit counts here, not this entry's own level: with `maxLevel` 8, an entry for
    // level 2 of a chain whose `MaxLevel` is 6 fails.
    if (data->MaxLevel < maxLevel)
        design_file::Fail(
            path, at + ".Type",
            fmt::format("the chain of {} ends at level {}; a requested chain must reach level {}",
                        MergeTypeName(entry.Type), data->MaxLevel, maxLevel));
    return *data;
}

}  // namespace nest
