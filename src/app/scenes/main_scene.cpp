#include "app/scenes/main_scene.h"

#include "board/board_screen/ui_view_board_layout.h"
#include "economy/tasks/task_controller.h"
#include "economy/top_bar/ui_view_top.h"
#include "engine/assets/assets.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/rect_transform.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/dialogs/ui_view_dialog_layout.h"
#include "foundation/dialogs/ui_view_message_layout.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/framework/ui_view_loading_spinner.h"
#include "foundation/hud/ui_view_home_layout.h"
#include "foundation/kit/theme.h"
#include "foundation/presentation/object_pooler.h"
#include "foundation/scenes/loading_ui_layout.h"
#include "foundation/scenes/scene_controller.h"
#include "foundation/scenes/screen_canvas.h"
#include "home/sets/board_set.h"
#include "home/sets/home_set.h"
#include "online/ab/ab_data.h"
#include "tutorials/controller/tutorial_controller.h"

namespace nest {

namespace {
constexpr glm::vec4 kHomeBackground{0.99f, 0.89f, 0.76f, 1.0f};
constexpr glm::vec4 kBoardBackground{0.66f, 0.85f, 0.55f, 1.0f};
constexpr int kTopBarSortOrder = 30;
constexpr int kSpinnerSortOrder = 90;

template <class SetType>
SetType& AddSet(Scene& scene, const char* name, Camera*& camera) {
    Object& object = scene.CreateObject(name);
    auto& set = object.AddComponent<SetType>();
    camera = &object.CreateChild(std::string(name) + "Camera").AddComponent<Camera>();
    set.Camera = *camera;
    return set;
}
}  // namespace

std::vector<std::function<void()>> MainScenePreload(App& app) {
    // The theme and the pictures of the first screens, so that the scene's first frame draws at once.
    return {
        [&app] { Theme::Get(app); },
        [&app] { app.GetAssets().GetSprite("kit/ribbon"); },
        [&app] { app.GetAssets().GetSprite("emoji:1F423", 108); },
        [&app] { app.GetAssets().GetSprite("ui/logo", 300); },
    };
}

void BuildMainScene(Scene& scene) {
    auto& light = scene.CreateObject("Light").AddComponent<Light>();
    scene.CreateObject("SoundController").AddComponent<SoundController>();

    // The A/B values choose the task lists before anything reads them.
    Object& tasks = scene.CreateObject("TaskController");
    tasks.AddComponent<TaskController>();
    tasks.AddComponent<ABData>();

    Camera* homeCamera = nullptr;
    Camera* boardCamera = nullptr;
    auto& home = AddSet<HomeSet>(scene, "HomeSet", homeCamera);
    homeCamera->projection = Camera::Projection::Perspective;
    homeCamera->backgroundColor = kHomeBackground;
    auto& board = AddSet<BoardSet>(scene, "BoardSet", boardCamera);
    boardCamera->backgroundColor = kBoardBackground;

    auto& pool = scene.CreateObject("ObjectPool").AddComponent<ObjectPooler>();
    auto& scenes = scene.CreateObject("SceneController").AddComponent<SceneController>();
    scenes.HomeSet = home;
    scenes.BoardSet = board;
    scenes.ObjectPool = pool;
    scenes.pipeline = light;

    scene.CreateObject("TutorialController").AddComponent<TutorialController>();

    // Every screen is initialised by the UI root when the scene wakes, open or not.
    Object& ui = scene.CreateObject("UI");
    BuildUIViewHome(ui);
    BuildUIViewBoard(ui);
    AddScreenCanvas(ui, "UIViewTop", kTopBarSortOrder, true).GetObject().AddComponent<UIViewTop>();
    BuildUIViewDialog(ui);
    BuildUIViewMessage(ui);
    AddScreenCanvas(ui, "UIViewLoadingSpinner", kSpinnerSortOrder)
        .GetObject()
        .AddComponent<UIViewLoadingSpinner>();
    auto& uiPool = ui.CreateChild("UIPool").AddComponent<ObjectPooler>();
    auto& controller = ui.AddComponent<UIController>();
    controller.UIPool = uiPool;

    BuildLoadingUI(scene);
}

}  // namespace nest
