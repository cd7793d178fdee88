/*
 * Builds the opening scene and plays its first animation. BuildLogoScene creates the start-up
 * objects, the camera, the game's logo and title, and the hidden studio badge, then links them
 * through handles. LogoIntro runs the first half with tweens and, when the last one completes,
 * calls StartSecondLogo on the LogoManager, which holds the badge and its group for the second
 * half.
 */
#include "app/scenes/logo_scene.h"

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/startup/game_init.h"
#include "foundation/startup/game_localizations.h"
#include "foundation/startup/logo_manager.h"
#include "online/notifications/mobile_notifications.h"

namespace nest {

namespace {
constexpr glm::vec4 kBackground{1.0f, 0.93f, 0.80f, 1.0f};
constexpr glm::vec4 kCocoa{0.42f, 0.24f, 0.15f, 1.0f};
constexpr glm::vec4 kTeal{0.12f, 0.44f, 0.42f, 1.0f};
// Used as the delay of the shrinking tweens, so it counts from the moment the title has reached
// full size.
constexpr float kHoldSeconds = 0.55f;
constexpr float kOutSeconds = 0.25f;

/// Pops the game's logo in and lets the title follow; when both have been seen, shrinks them away
/// and hands over to the logo manager, as the first logo's animation ends.
class LogoIntro : public Component {
public:
    // These three handles are filled in by BuildLogoScene and must be set before Start, which uses
    // them without a check.
    Handle<Object> logo;
    Handle<Object> title;
    Handle<LogoManager> manager;

protected:
    void Start() override {
        Tweens& tweens = GetApp().GetTweens();
        // Both start at scale zero, so neither shows at full size during the delays before its
        // tween begins.
        logo->GetTransform().localScale = glm::vec3(0.0f);
        title->GetTransform().localScale = glm::vec3(0.0f);
        tweens.Scale(logo, 1.0f, 0.6f).SetEase(Ease::OutBack).SetDelay(0.2f);
        // The title's tween carries the callback because it ends last: the logo is done at 0.2 +
        // 0.6 = 0.8 s, the title at 0.55 + 0.5 = 1.05 s. If new timings let the logo finish later,
        // the shrinking would cut into its entrance.
        tweens.Scale(title, 1.0f, 0.5f).SetEase(Ease::OutBack).SetDelay(0.55f).OnComplete([this] {
            Tweens& t = GetApp().GetTweens();
            t.Scale(logo, 0.0f, kOutSeconds).SetEase(Ease::InBack).SetDelay(kHoldSeconds);
            // Both shrink with the same delay and length, so one callback is enough for the pair.
            // After 1.05 s come 0.55 s of hold and 0.25 s of shrinking, which puts the handover at
            // about 1.85 s.
            t.Scale(title, 0.0f, kOutSeconds).SetEase(Ease::InBack).SetDelay(kHoldSeconds).OnComplete([this] {
                manager->StartSecondLogo();
            });
        });
    }
};

// Creates a child with a sized RectTransform; callers go back to its object to add the image, text
// or group.
RectTransform& AddRect(Object& parent, const char* name, glm::vec2 size, glm::vec2 position) {
    Object& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetSize(size);
    rect.anchoredPosition = position;
    return rect;
}
}  // namespace

void BuildLogoScene(Scene& scene) {
    // The start-up object comes first: it loads the texts and the save before anything else wakes.
    Object& startup = scene.CreateObject("GameInit");
    // Added before GameInit, which is given a handle to it.
    auto& localizations = startup.AddComponent<GameLocalizations>();
    startup.AddComponent<GameInit>().GameLocalizations = localizations;
    scene.CreateObject("MobileNotifications").AddComponent<MobileNotifications>();

    Object& cameraObject = scene.CreateObject("Camera");
    cameraObject.AddComponent<Camera>().backgroundColor = kBackground;

    Object& root = scene.CreateObject("Canvas");
    root.AddComponent<Canvas>();
    // Halfway between matching the width and matching the height, so both sides of the screen
    // count equally in the scale.
    root.AddComponent<CanvasScaler>().matchWidthOrHeight = 0.5f;
    root.AddComponent<RectTransform>();
    Assets& assets = scene.GetApp().GetAssets();

    Object& logo = AddRect(root, "Logo", {620, 620}, {0, 160}).GetObject();
    auto& image = logo.AddComponent<Image>();
    image.SetSprite(assets.GetSprite("ui/logo", 620));
    image.preserveAspect = true;

    Object& title = AddRect(root, "Title", {900, 200}, {0, -290}).GetObject();
    auto& text = title.AddComponent<Text>();
    text.text = "Nestgrove";
    text.fontSize = 150;
    text.color = kCocoa;

    // The studio's badge and name, faded in and out by the logo manager.
    Object& studio = AddRect(root, "Studio", {700, 700}, {0, 40}).GetObject();
    auto& studioGroup = studio.AddComponent<CanvasGroup>();
    // The group's alpha hides the badge and the name together, while the badge's own colour also
    // starts at alpha 0. Both have to rise before the badge can be seen, and the manager below is
    // given both.
    studioGroup.alpha = 0.0f;
    Object& badge = AddRect(studio, "Badge", {420, 420}, {0, 90}).GetObject();
    auto& badgeImage = badge.AddComponent<Image>();
    badgeImage.SetSprite(assets.GetSprite("loading/studio", 420));
    badgeImage.preserveAspect = true;
    badgeImage.color.a = 0.0f;
    auto& studioName = AddRect(studio, "Name", {700, 140}, {0, -230}).GetObject().AddComponent<Text>();
    studioName.text = "VARNEL";
    studioName.fontSize = 110;
    studioName.color = kTeal;

    auto& manager = scene.CreateObject("LogoManager").AddComponent<LogoManager>();
    manager.secondLogoImage = badgeImage;
    manager.secondLogoGroup = studioGroup;

    auto& intro = scene.CreateObject("Intro").AddComponent<LogoIntro>();
    intro.logo = logo;
    intro.title = title;
    intro.manager = manager;
}

}  // namespace nest
