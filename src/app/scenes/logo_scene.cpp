#include "app/scenes/logo_scene.h"

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace nest {

namespace {
constexpr glm::vec4 kBackground{1.0f, 0.93f, 0.80f, 1.0f};
constexpr glm::vec4 kCocoa{0.42f, 0.24f, 0.15f, 1.0f};

/// Pops the logo in and lets the title follow.
class LogoIntro : public Component {
public:
    Handle<Object> logo;
    Handle<Object> title;

protected:
    void Start() override {
        Tweens& tweens = GetApp().GetTweens();
        logo->GetTransform().localScale = glm::vec3(0.0f);
        title->GetTransform().localScale = glm::vec3(0.0f);
        tweens.Scale(logo, 1.0f, 0.6f).SetEase(Ease::OutBack).SetDelay(0.2f);
        tweens.Scale(title, 1.0f, 0.5f).SetEase(Ease::OutBack).SetDelay(0.55f);
    }
};
}  // namespace

void BuildLogoScene(Scene& scene) {
    Object& cameraObject = scene.CreateObject("Camera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.backgroundColor = kBackground;

    Object& root = scene.CreateObject("Canvas");
    root.AddComponent<Canvas>();
    root.AddComponent<CanvasScaler>().matchWidthOrHeight = 0.5f;
    root.AddComponent<RectTransform>();

    Object& logo = root.CreateChild("Logo");
    auto& logoRect = logo.AddComponent<RectTransform>();
    logoRect.SetSize({620, 620});
    logoRect.anchoredPosition = {0, 160};
    auto& image = logo.AddComponent<Image>();
    image.SetSprite(scene.GetApp().GetAssets().GetSprite("ui/logo", 620));
    image.preserveAspect = true;

    Object& title = root.CreateChild("Title");
    auto& titleRect = title.AddComponent<RectTransform>();
    titleRect.SetSize({900, 200});
    titleRect.anchoredPosition = {0, -290};
    auto& text = title.AddComponent<Text>();
    text.text = "Nestgrove";
    text.fontSize = 150;
    text.color = kCocoa;

    auto& intro = scene.CreateObject("Intro").AddComponent<LogoIntro>();
    intro.logo = logo;
    intro.title = title;
}

}  // namespace nest
