#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/records/merge_type.h"

namespace nest {

class RectTransform;
class Text;
class UIViewBook;
struct PieceData;

/// One merge chain in the collections book: its title and a card per level, with a claim button on
/// each level whose prize waits.
class BookItemInfoUI : public Component {
public:
    /// Cards per row; the last card of a row points nowhere.
    static constexpr int kRowLength = 4;

    MergeType Type = MergeType::None;
    Handle<Text> TitleText;
    /// Its children are the level cards (`ItemInfoWindowUI`).
    Handle<RectTransform> Grid;
    /// Owned by the catalogue; read on first use. The chain's progress is read from the save each
    /// time, since the save can be replaced whole.
    const PieceData* Data = nullptr;
    /// The chain's rectangle is sized to its rows, so that the page's list leaves no gaps.
    float TitleHeight = 0;
    float RowHeight = 0;

    void Refresh(UIViewBook& book);

    /// A prize waits at 0-based `level` of the chain.
    static bool RewardWaiting(MergeType type, int level);
};

}  // namespace nest
