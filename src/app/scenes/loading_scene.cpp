/*
 * Builds the loading screen in code: a camera, one canvas with the art, logo, title, status line
 * and progress bar, and a separate root for the update and network error views. The helpers create
 * the status line and the bar and return the component that the scene's LoadingController needs.
 * BuildLoadingScene hands these to the controller, which is the one object that knows both the
 * canvas parts and the overlays.
 */
#include "app/scenes/loading_scene.h"

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/startup/loading_controller.h"
#include "online/loading_screens/connecting_text.h"
#include "online/loading_screens/network_error_view.h"
#include "online/loading_screens/network_error_view_layout.h"
#include "online/loading_screens/update_view.h"
#include "online/loading_screens/update_view_layout.h"

namespace nest {

namespace {
constexpr glm::vec4 kSkyTop{1.0f, 0.62f, 0.42f, 1.0f};  // the top of the background art
constexpr glm::vec2 kArtSize{1080, 2340};
constexpr float kLogoSize = 560;
constexpr float kTitleSize = 150;
constexpr glm::vec2 kBarSize{760, 64};
constexpr float kBarBorder = 8;
constexpr float kStatusSize = 56;
// The status line and the bar's group share this height, so they take the same place on screen and
// are meant to be seen one after the other.
constexpr float kBottomRow = 380;  // height of the status line and the bar above the bottom

/// The status line: white on a soft cocoa shadow a few units below it.
ConnectingText& BuildStatusLine(RectTransform& parent, const Theme& theme) {
    RectTransform& rect = AddUiChild(parent, "Connecting", {960, 90});
    // Anchored to the bottom centre, so kBottomRow counts up from the lower edge whatever the
    // canvas height.
    rect.anchorMin = rect.anchorMax = {0.5f, 0.0f};
    rect.anchoredPosition = {0, kBottomRow};
    RectTransform& shadowRect = AddStretchedChild(rect, "Shadow", {0, -6, 0, 6});
    Text& shadow = AddLabel(shadowRect, ConnectingText::kConnecting, kStatusSize,
                            glm::vec4(glm::vec3(theme.colors.cocoa), 0.45f));
    RectTransform& textRect = AddStretchedChild(rect, "Text");
    Text& text = AddLabel(textRect, ConnectingText::kConnecting, kStatusSize, theme.colors.white,
                          theme.fonts.labelOutline, theme.colors.cocoa);
    // Wrapping is switched off on both copies together; if only one could wrap, a long text would
    // break differently in the shadow than in the line above it.
    shadow.wrap = text.wrap = false;
    auto& line = rect.GetObject().AddComponent<ConnectingText>();
    line.Text = text;
    line.TextShadow = shadow;
    return line;
}

/// The chunky progress bar with its caption; hidden until the server steps have succeeded.
Image& BuildProgressBar(RectTransform& parent, const Theme& theme) {
    RectTransform& loading = AddUiChild(parent, "Loading", {kBarSize.x + 2 * kBarBorder, 200});
    loading.anchorMin = loading.anchorMax = {0.5f, 0.0f};
    loading.anchoredPosition = {0, kBottomRow};

    // The border is added around the bar on each side: 760 by 64 with a border of 8 gives a track
    // of 776 by 80. The corner radius is half that height, 40, which makes the ends full half
    // circles. The fill below keeps the plain 760 by 64 and so lies inside the border.
    RectTransform& track = AddUiChild(loading, "Track", kBarSize + glm::vec2(2 * kBarBorder));
    RoundedRect& trackShape = AddShape(track, theme.colors.track, (kBarSize.y + 2 * kBarBorder) * 0.5f,
                                       kBarBorder, theme.colors.trackLine);
    trackShape.shadow = true;
    trackShape.shadowColor = theme.colors.shadow;
    trackShape.shadowOffset = theme.shadow.controlOffset;
    trackShape.shadowSoftness = theme.shadow.controlSoftness;
    RectTransform& fillRect = AddUiChild(track, "Fill", kBarSize);
    auto& fill = fillRect.GetObject().AddComponent<Image>();
    fill.SetSprite(parent.GetApp().GetAssets().GetSprite("loading/bar_fill", static_cast<int>(kBarSize.x)));
    // A filled image shows only the share of its sprite given by fillAmount, so progress uncovers
    // the picture from one side without squeezing it. It starts at 0, an empty bar.
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    fill.raycastTarget = false;

    RectTransform& caption = AddUiChild(loading, "Caption", {960, 80});
    caption.anchoredPosition = {0, 90};
    AddLabel(caption, Strings::Get("LOADING_HOME"), kStatusSize, theme.colors.white, theme.fonts.labelOutline,
             theme.colors.cocoa);
    // Returns the fill and not the group, since the fill is what moves; the caller climbs from it
    // to reach the group.
    return fill;
}
}  // namespace

void BuildLoadingScene(Scene& scene) {
    App& app = scene.GetApp();
    const Theme& theme = Theme::Get(app);
    scene.CreateObject("Camera").AddComponent<Camera>().backgroundColor = kSkyTop;

    Object& root = scene.CreateObject("LoadingCanvas");
    root.AddComponent<Canvas>();
    root.AddComponent<CanvasScaler>();
    auto& rect = root.AddComponent<RectTransform>();

    // The art keeps its shape: a shorter screen loses some sky, a taller one shows the camera's.
    RectTransform& art = AddUiChild(rect, "Background", kArtSize);
    // Anchors and pivot all sit at the bottom centre, so the art stands on the lower edge and any
    // difference in height shows at the top. On a canvas 2000 units high, the upper 340 of its
    // 2340 units fall outside.
    art.anchorMin = art.anchorMax = art.pivot = {0.5f, 0.0f};
    auto& background = art.GetObject().AddComponent<Image>();
    background.SetSprite(app.GetAssets().GetSprite("loading/background", 1080));
    background.raycastTarget = false;

    RectTransform& logo = AddUiChild(rect, "Logo", glm::vec2(kLogoSize));
    logo.anchorMin = logo.anchorMax = {0.5f, 0.5f};
    logo.anchoredPosition = {0, 300};
    AddPicture(logo, "ui/logo", kLogoSize);
    RectTransform& title = AddUiChild(rect, "Title", {1000, 200});
    title.anchoredPosition = {0, -60};
    AddLabel(title, "Nestgrove", kTitleSize, theme.colors.white, theme.fonts.titleOutline * 1.6f,
             theme.colors.cocoa);

    auto& controller = scene.CreateObject("LoadingController").AddComponent<LoadingController>();
    controller.Connecting = BuildStatusLine(rect, theme);
    Image& bar = BuildProgressBar(rect, theme);
    // Climbs from Fill to Track to Loading, so the controller gets the whole group, caption
    // included. Another node put between these levels in BuildProgressBar would make this pick the
    // wrong object.
    controller.Loading = bar.GetObject().Parent()->Parent();
    controller.loadingBar = bar;

    Object& overlays = scene.CreateObject("Overlays");
    controller.UpdateView = BuildUpdateView(overlays);
    // The error view is given the controller as well, so the controller has to exist before the
    // overlays are built.
    controller.NetworkErrorView = BuildNetworkErrorView(overlays, controller);
}

}  // namespace nest
