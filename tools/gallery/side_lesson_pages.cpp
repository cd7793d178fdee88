/*
 * Shows one moment of a side lesson over the home screen. The home is built first, then a tutorial
 * canvas sorted above it, and the lesson is built on that canvas by the given builder. Nothing
 * plays the lesson through: once the scene has started, the display items listed for the page are
 * simply switched on.
 */
#include "tools/gallery/side_lesson_pages.h"

#include <initializer_list>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/kit/ui_node.h"
#include "foundation/scenes/screen_canvas.h"
#include "tools/gallery/home_screen_page.h"
#include "tools/gallery/screen_stage.h"
#include "tutorials/controller/tutorial_sequence_record.h"
#include "tutorials/grow_up/tutorial_sequence_grow_up_layout.h"
#include "tutorials/sequence/tutorial_sequence.h"
#include "tutorials/vacation/tutorial_sequence_vacation_layout.h"

namespace nest {

namespace {
/// The game's tutorial canvas, over every screen.
constexpr int kTutorialSortOrder = 75;

using Builder = TutorialSequence& (*)(Object&, const TutorialSequenceRecord&);

/// The home screen of the second room (where no lesson begins by itself) with the lesson built over
/// it, showing the display items listed.
void BuildLessonOverHome(Scene& scene, Builder build, const char* name, std::initializer_list<int> items) {
    BuildHomeScreenPage(scene);
    RectTransform& canvas =
        AddScreenCanvas(scene.CreateObject("Tutorials"), "TutorialView", kTutorialSortOrder, true);
    TutorialSequenceRecord record;
    record.Name = name;
    TutorialSequence& seq = build(AddStretchedChild(canvas, name).GetObject(), record);
    // Lets the callback find out that the lesson has gone, and then do nothing.
    Handle<TutorialSequence> lesson(&seq);
    // Copied because an initializer_list doesn't own its items, and they are gone by the time the
    // callback runs.
    const std::vector<int> shown(items);
    OpenLater(scene, [lesson, shown] {
        if (!lesson) return;
        // The numbers are positions in the lesson's DisplayItems, so they have to follow any
        // change in the order its layout adds them.
        for (int item : shown) lesson->DisplayItems[static_cast<std::size_t>(item)]->SetActive(true);
    });
}
}  // namespace

// Step 0 shows the career choice; any other value gives the album prompt. Item 0 belongs to both.
void BuildGrowUpLessonPage(Scene& scene, int step) {
    if (step == 0)
        BuildLessonOverHome(scene, &BuildTutorialSequenceGrowUp, "GrowUp", {0, 1});
    else
        BuildLessonOverHome(scene, &BuildTutorialSequenceGrowUp, "GrowUp", {0, 2, 3});
}

void BuildVacationLessonPage(Scene& scene) {
    BuildLessonOverHome(scene, &BuildTutorialSequenceVacation, "Vacation", {0, 5});
}

}  // namespace nest
