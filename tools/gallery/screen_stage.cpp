/*
 * Holds the groundwork that the gallery's pages share. BackdropStage serves pages with a single
 * screen, and GameSaveStage those that build rooms or more of the game; both load the texts and a
 * save before anything is built on them. OpenLater puts off the opening of a screen to the Start
 * of a small helper component.
 */
#include "tools/gallery/screen_stage.h"

#include <utility>

#include "board/merge/catalogue.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/kit/theme.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"

namespace nest {

namespace {
class OpenOnStart : public Component {
public:
    // Has to be set before the component starts, since Start calls it without a check and an empty
    // function throws.
    std::function<void()> run;

protected:
    void Start() override { run(); }
};
}  // namespace

Object& BackdropStage(Scene& scene) {
    App& app = scene.GetApp();
    Strings::LoadTables(app.GetAssets().ContentDir() / "text" / "files.json");
    PersistentData::Load();  // a fresh save in the gallery's scratch folder
    scene.CreateObject("Camera").AddComponent<Camera>().backgroundColor = Theme::Get(app).colors.cream;
    Object& backdrop = scene.CreateObject("Backdrop");
    backdrop.AddComponent<Canvas>();
    backdrop.AddComponent<CanvasScaler>();
    Object& picture = backdrop.CreateChild("Picture");
    picture.AddComponent<RectTransform>().Stretch();
    auto& image = picture.AddComponent<Image>();
    image.SetSprite(app.GetAssets().GetSprite("kit/backdrop", 1170));
    // The picture covers the whole canvas, so it is kept out of hit tests that are meant for the
    // screen.
    image.raycastTarget = false;
    // A separate, bare object beside the backdrop, with no canvas put on it here.
    return scene.CreateObject("UI");
}

PlayerData& GameSaveStage(Scene& scene, int age) {
    Strings::LoadTables(scene.GetApp().GetAssets().ContentDir() / "text" / "files.json");
    PersistentData::Load();
    Catalogue::Load();
    // A reference to the shared save, not a copy: what the caller writes through it is what the
    // game reads.
    PlayerData& save = PersistentData::Data();
    save.CurrentTaskListId = age;
    return save;
}

void OpenLater(Scene& scene, std::function<void()> run) {
    // Each call makes its own opener, so a page may put off several actions.
    scene.CreateObject("Opener").AddComponent<OpenOnStart>().run = std::move(run);
}

}  // namespace nest
