/*
 * Switches a tab header's chosen look, title and mark, skipping parts that are not assigned.
 */
#include "home/album/book_header_button.h"

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "foundation/localization/strings.h"

namespace nest {

void BookHeaderButton::Select() {
    if (ButtonActive) ButtonActive->SetActive(true);
    if (Title) Title->text = Strings::Get(TitleLocalization);
}

void BookHeaderButton::Deselect() {
    // The title is left alone and keeps the text set by `Select`.
    if (ButtonActive) ButtonActive->SetActive(false);
}

void BookHeaderButton::ToggleAttention(bool shown) {
    if (Attention) Attention->SetActive(shown);
}

}  // namespace nest
