/*
 * Builds the transition overlay as four children of one canvas, then adds the LoadingUI component
 * and points its handles at them. The canvas and the fade object start switched off, so a freshly
 * built overlay shows nothing.
 */
#include "foundation/scenes/loading_ui_layout.h"

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/hole_mask.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/scenes/loading_ui.h"

namespace nest {

namespace {
constexpr int kSortOrder = 1000;
}  // namespace

LoadingUI& BuildLoadingUI(Scene& scene) {
    const Theme& theme = Theme::Get(scene.GetApp());
    Object& root = scene.CreateObject("LoadingUI");
    auto& canvas = root.AddComponent<Canvas>();
    canvas.sortOrder = kSortOrder;
    canvas.SetEnabled(false);
    root.AddComponent<CanvasScaler>();
    auto& rect = root.AddComponent<RectTransform>();

    // Nothing under a transition hears a tap, not even through the hole.
    RectTransform& blocker = AddStretchedChild(rect, "Blocker");
    blocker.GetObject().AddComponent<Image>().color = glm::vec4(0.0f);

    RectTransform& irisRect = AddStretchedChild(rect, "Iris");
    auto& iris = irisRect.GetObject().AddComponent<HoleMask>();
    // Takes only the red, green and blue of the theme's dim and forces the opacity to 1, so the
    // cover is solid outside the hole whatever alpha the theme holds.
    iris.color = glm::vec4(glm::vec3(theme.colors.dim), 1.0f);
    iris.shape = HoleMask::Shape::Circle;
    RectTransform& icon = AddUiChild(rect, "Icon", glm::vec2(LoadingUI::kOpenSize));

    RectTransform& fadeRect = AddStretchedChild(rect, "SceneChange");
    auto& fade = fadeRect.GetObject().AddComponent<Image>();
    // Starts fully transparent, so switching the object on does not by itself cover the screen.
    fade.color = glm::vec4(glm::vec3(theme.colors.cream), 0.0f);
    fadeRect.GetObject().SetActive(false);

    // Added last because the handles below need the finished pieces.
    auto& loading = root.AddComponent<LoadingUI>();
    loading.Canvas = canvas;
    loading.Icon = icon;
    loading.Mask = iris;
    loading.SceneChange = fade;
    return loading;
}

}  // namespace nest
