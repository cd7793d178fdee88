#include "tutorials/grow_up/tutorial_sequence_grow_up_layout.h"

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/popup_frame.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "home/album/book_header_button.h"
#include "home/album/ui_view_album.h"
#include "home/daydream/day_dream_controller.h"
#include "home/daydream/daydream_ui.h"
#include "home/daydream/ui_view_day_dream.h"
#include "tutorials/controller/tutorial_sequence_record.h"
#include "tutorials/display/album_button_spot.h"
#include "tutorials/display/tutorial_items.h"
#include "tutorials/grow_up/brief_notice.h"
#include "tutorials/grow_up/career_choice.h"
#include "tutorials/grow_up/tutorial_sequence_grow_up.h"

namespace nest {

namespace {

/// One button of the career choice: the career text it passes, its label and its picture.
struct Career {
    const char* text;
    const char* labelKey;
    const char* icon;
    const char* name;
};
/// In the order of their puzzles: the first is puzzle 0.
constexpr Career kCareers[] = {
    {"astronaut", "CAREER_ASTRONAUT", "emoji:1F9D1-200D-1F680", "CareerAstronaut"},
    {TutorialSequenceGrowUp::kRockstar, "CAREER_ROCKSTAR", "emoji:1F9D1-200D-1F3A4", "CareerRockstar"},
    {TutorialSequenceGrowUp::kAthlete, "CAREER_ATHLETE", "emoji:1F3C3", "CareerAthlete"},
};

constexpr glm::vec2 kChoiceSize{900, 1020};
constexpr float kQuestionHeight = 230;
constexpr glm::vec2 kCareerButton{720, 190};
constexpr float kCareerGap = 40;
/// The career's picture stands at the button's left, large enough to be told at a glance.
constexpr float kCareerPicture = 140;
constexpr float kCareerPictureInset = 30;
/// Over the room, under the home's side buttons, so the finger on the album button stays clear.
constexpr float kHomeCardLift = 150;
/// Over the album's foot, clear of the page's entries above.
constexpr float kAlbumCardFoot = 40;
/// The banner stands over the album's page, clear of its title and tabs.
constexpr float kBannerLift = 250;
constexpr float kBannerWidth = 760;
/// Over the puzzle screen's lower part, clear of the picture.
constexpr float kPuzzleCardFoot = 330;

/// The lesson's own layer, item 0: every other item lies on it, so that it shows or hides them all.
Object& AddLayer(TutorialSequence& seq) {
    Object& layer = AddItem(seq, "Canvas");
    // It holds no picture of its own; its items decide what takes taps.
    layer.GetComponent<CanvasGroup>()->blocksRaycasts = true;
    return layer;
}

Object& AddOn(TutorialSequence& seq, Object& parent, const std::string& name) {
    Object& item = AddItem(seq, name);
    item.SetParent(&parent);
    return item;
}

RectTransform& RectOf(Object& object) {
    return *object.GetComponent<RectTransform>();
}

/// The question and a big button for each career; the popup's dim takes every other tap.
void BuildCareerChoice(Object& item, Handle<TutorialSequenceGrowUp> seq) {
    const Theme& theme = Theme::Get(item.GetScene().GetApp());
    item.GetComponent<CanvasGroup>()->blocksRaycasts = true;
    PopupFrame popup =
        BuildPopup(RectOf(item),
                   {.title = Strings::Get("TUT_GROW_UP_TITLE"), .size = kChoiceSize, .closeButton = false});
    RectTransform& body = *popup.body;

    RectTransform& question = AddUiChild(body, "Question", {kCareerButton.x, kQuestionHeight});
    question.anchorMin = question.anchorMax = {0.5f, 1.0f};
    question.pivot = {0.5f, 1.0f};
    question.anchoredPosition = {0, 0};
    AddLabel(question, Strings::Get("TUT_GROW_UP_ASK"), theme.fonts.body, theme.colors.cocoa);

    float y = -kQuestionHeight - kCareerButton.y * 0.5f;
    for (const Career& career : kCareers) {
        KitButton button = BuildButton(
            body,
            {.style = ButtonStyle::Green, .label = Strings::Get(career.labelKey), .size = kCareerButton});
        button.root->SetName(career.name);
        RectTransform& picture = AddUiChild(*button.face, "Picture", glm::vec2(kCareerPicture));
        picture.anchorMin = picture.anchorMax = {0.0f, 0.5f};
        picture.anchoredPosition = {kCareerPictureInset + kCareerPicture * 0.5f, 0};
        AddPicture(picture, career.icon, kCareerPicture);
        button.rect->anchorMin = button.rect->anchorMax = {0.5f, 1.0f};
        button.rect->anchoredPosition = {0, y};
        y -= kCareerButton.y + kCareerGap;
        const std::string text = career.text;
        button.button->OnClick.Add(*button.button, [seq, text] {
            // Only while the question is asked: a tap as the popup fades must not choose twice.
            if (seq && seq->currentStep == 0 && seq->IsPlaying()) seq->FinishStep1(text);
        });
    }
    item.AddComponent<CareerChoice>().Frame = popup;
}

/// A ribbon that says the daydreams are open, for a moment.
void BuildUnlockedBanner(Object& item) {
    const Theme& theme = Theme::Get(item.GetScene().GetApp());
    const float height = theme.panel.ribbonHeight;
    RectTransform& ribbon = AddUiChild(RectOf(item), "Banner", {kBannerWidth, height});
    ribbon.anchoredPosition = {0, kBannerLift};
    AddSlicedArt(ribbon, "kit/ribbon", height);
    RectTransform& titleRect = AddStretchedChild(
        ribbon, "Title",
        {theme.panel.ribbonTextInset, height * 0.24f, theme.panel.ribbonTextInset, height * 0.1f});
    Text& title = AddLabel(titleRect, Strings::Get("TUT_GROW_UP_UNLOCKED"), theme.fonts.title,
                           theme.colors.white, theme.fonts.titleOutline, theme.colors.ribbonLine);
    title.wrap = false;
    item.AddComponent<BriefNotice>().banner = Handle<Object>(&ribbon.GetObject());
}

/// A tap on the album's Daydream tab once it is unlocked, until the tab opens.
std::optional<HintSpot> DaydreamTabSpot() {
    const UIViewAlbum* album = UIViewAlbum::Instance();
    if (!album || !UIViewAlbum::IsOpen() || UIViewDayDream::IsOpen() ||
        !DayDreamController::SaveData()->Unlocked)
        return std::nullopt;
    const BookHeaderButton* header = album->DaydreamButton.Get();
    return VisibleSpot(header && header->Button ? header->Button->GetComponent<RectTransform>() : nullptr);
}

/// A tap on the chosen puzzle's visit button while the Daydream tab shows it.
std::optional<HintSpot> VisitSpot(const TutorialSequenceGrowUp* seq) {
    const DaydreamUI* entry = seq ? seq->SelectedDaydreamUI.Get() : nullptr;
    if (!entry || !UIViewDayDream::IsOpen()) return std::nullopt;
    return VisibleSpot(entry->GetVisitButtonPosition());
}

}  // namespace

TutorialSequence& BuildTutorialSequenceGrowUp(Object& object, const TutorialSequenceRecord& /*record*/) {
    auto& seq = object.AddComponent<TutorialSequenceGrowUp>();
    Handle<TutorialSequenceGrowUp> self(&seq);

    Object& layer = AddLayer(seq);
    BuildCareerChoice(AddOn(seq, layer, "CareerChoice"), self);

    Object& album = AddOn(seq, layer, "OpenAlbum");
    AddSpeechCard(album, "TUT_GROW_UP_ALBUM", CardPlace::Centre, kHomeCardLift);
    // The pointer rides on its prompt, so it goes with it.
    AddHint(AddOn(seq, album, "AlbumPointer"), [self]() -> std::optional<HintSpot> {
        return AlbumButtonSpot(self ? self->AlbumButton.Get() : nullptr);
    });

    Object& tab = AddOn(seq, layer, "WaitForTab");
    AddSpeechCard(tab, "TUT_GROW_UP_OPENING", CardPlace::Bottom, kAlbumCardFoot);
    AddHint(tab, &DaydreamTabSpot);
    BuildUnlockedBanner(AddOn(seq, layer, "Unlocked"));

    Object& entry = AddOn(seq, layer, "Explain");
    AddCatcher(entry, seq);
    AddSpeechCard(entry, "TUT_GROW_UP_ENTRY", CardPlace::Bottom, kAlbumCardFoot, true);

    Object& visit = AddOn(seq, layer, "Visit");
    AddSpeechCard(visit, "TUT_GROW_UP_VISIT", CardPlace::Bottom, kAlbumCardFoot);
    AddHint(AddOn(seq, visit, "VisitPointer"),
            [self]() -> std::optional<HintSpot> { return VisitSpot(self.Get()); });

    for (const char* key : {"TUT_GROW_UP_PUZZLE_1", "TUT_GROW_UP_PUZZLE_2"}) {
        Object& message = AddOn(seq, layer, "PuzzleMessage");
        AddCatcher(message, seq);
        AddSpeechCard(message, key, CardPlace::Bottom, kPuzzleCardFoot, true);
    }
    return seq;
}

}  // namespace nest
