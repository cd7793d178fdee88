#pragma once

#include "engine/core/handle.h"
#include "foundation/framework/ui_view.h"
#include "foundation/kit/popup_frame.h"

namespace nest {

class Button;
class RectTransform;
class Text;
struct PieceData;

/// Shows a piece kind's whole merge chain, one card per level with one highlighted, and below it what
/// the highlighted generator level creates or which generators on the board create the kind.
/// Highlighting a level the player has not seen counts as seeing it.
class UIViewMergeInfo : public UIView<UIViewMergeInfo> {
public:
    Handle<Text> TitleText;
    Handle<Button> CloseButton;
    /// One `ItemInfoWindowUI` per child, in rows of four.
    Handle<RectTransform> Grid;
    /// The lower section's title; its parent is the section's header.
    Handle<Text> HeaderText;
    Handle<RectTransform> CreatedByContainer;
    Handle<RectTransform> CreatesContainer;
    PopupFrame Frame;

    void Init(UIController& uiController) override;

    /// Opens the view for `data` with the 0-based level `highlight` highlighted; null does nothing.
    static void DisplayMergeInfo(const PieceData* data, int highlight);
    /// Fills the created-by section with one card per distinct level of the kind's unlocked
    /// generators on the board, or a question mark when there is none.
    void SetupCreatedBy(const PieceData& data);

private:
    void Display(const PieceData& data, int highlight);
};

}  // namespace nest
