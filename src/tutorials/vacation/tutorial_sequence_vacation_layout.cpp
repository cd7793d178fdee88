#include "tutorials/vacation/tutorial_sequence_vacation_layout.h"

#include <optional>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "home/album/book_header_button.h"
#include "home/album/ui_view_album.h"
#include "home/vacation/ui_view_vacation.h"
#include "home/vacation/ui_view_visit_vacation.h"
#include "home/vacation/vacation_controller.h"
#include "home/vacation/vacation_ui.h"
#include "tutorials/controller/tutorial_sequence_record.h"
#include "tutorials/display/album_button_spot.h"
#include "tutorials/display/tutorial_items.h"
#include "tutorials/vacation/tutorial_sequence_vacation.h"

namespace nest {

namespace {
/// Over the room, under the home's side buttons, so the finger on the album button stays clear.
constexpr float kHomeCardLift = 150;
/// Over the album's foot, clear of the page above.
constexpr float kAlbumCardFoot = 40;
/// Over the vacation home, above its bottom row of controls.
constexpr float kVisitCardFoot = 330;

RectTransform* RectOf(const Handle<Button>& button) {
    return button ? button->GetComponent<RectTransform>() : nullptr;
}

/// A tap on the album's Vacation tab once it is unlocked, until the tab opens.
std::optional<HintSpot> TabSpot() {
    const UIViewAlbum* album = UIViewAlbum::Instance();
    if (!album || !UIViewAlbum::IsOpen() || UIViewVacation::IsOpen() ||
        !VacationController::Instance().saveData->unlocked)
        return std::nullopt;
    const BookHeaderButton* header = album->VacationButton.Get();
    return VisibleSpot(header ? RectOf(header->Button) : nullptr);
}

/// A tap on the vacation home's visit button while the tab shows it.
std::optional<HintSpot> VisitSpot() {
    const UIViewVacation* tab = UIViewVacation::Instance();
    if (!tab || !UIViewVacation::IsOpen()) return std::nullopt;
    for (const Handle<VacationUI>& entry : tab->_vacationUIs)
        if (entry) return VisibleSpot(RectOf(entry->_visitButton));
    return std::nullopt;
}

/// A tap on the button step 3 waits for, while the visit screen shows it.
std::optional<HintSpot> Bg3Spot(const TutorialSequenceVacation* seq) {
    if (!seq || !UIViewVisitVacation::IsOpen()) return std::nullopt;
    return VisibleSpot(RectOf(seq->_bg3Button));
}
}  // namespace

TutorialSequence& BuildTutorialSequenceVacation(Object& object, const TutorialSequenceRecord& /*record*/) {
    auto& seq = object.AddComponent<TutorialSequenceVacation>();
    Handle<TutorialSequenceVacation> self(&seq);

    Object& album = AddItem(seq, "OpenAlbum");
    AddSpeechCard(album, "TUT_VACATION_ALBUM", CardPlace::Centre, kHomeCardLift);
    Object& tab = AddItem(seq, "OpenTab");
    AddSpeechCard(tab, "TUT_VACATION_TAB", CardPlace::Bottom, kAlbumCardFoot);
    AddHint(tab, &TabSpot);
    Object& visit = AddItem(seq, "Visit");
    AddSpeechCard(visit, "TUT_VACATION_VISIT", CardPlace::Bottom, kAlbumCardFoot);
    AddHint(visit, &VisitSpot);
    Object& press = AddItem(seq, "PressButton");
    AddSpeechCard(press, "TUT_VACATION_BUTTON", CardPlace::Bottom, kVisitCardFoot);
    AddHint(press, [self]() -> std::optional<HintSpot> { return Bg3Spot(self.Get()); });
    AddSpeechCard(AddItem(seq, "PickUpgrade"), "TUT_VACATION_UPGRADE", CardPlace::Bottom, kVisitCardFoot);

    // The pointer rides on the first prompt, so it goes with it.
    Object& pointer = AddItem(seq, "AlbumPointer");
    pointer.SetParent(&album);
    AddHint(pointer, [self]() -> std::optional<HintSpot> {
        return AlbumButtonSpot(self ? self->_albumButton.Get() : nullptr);
    });
    return seq;
}

}  // namespace nest
