#pragma once

#include <glm/glm.hpp>

#include "app_test.h"
#include "engine/core/app.h"
#include "engine/core/scene.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace nest::testing {

/// A headless game screen: one scene with a canvas laid out in 1080 units across, at the shape of
/// screen asked for, and pointer helpers in canvas units.
class KitFixture : public AppTest {
protected:
    /// Loads an empty scene on a screen of `pixels` and gives its canvas's root.
    RectTransform& MakeCanvas(glm::ivec2 pixels = {540, 1170}) {
        GetApp().SetScreenSize(pixels);
        Scene& scene = LoadScene(++scenes_);
        Object& object = scene.CreateObject("Canvas");
        canvas_ = &object.AddComponent<Canvas>();
        object.AddComponent<CanvasScaler>().matchWidthOrHeight = 0.0f;
        return object.AddComponent<RectTransform>();
    }

    glm::vec2 Screen(glm::vec2 canvasPoint) const { return canvas_->CanvasToScreen(canvasPoint); }
    glm::vec2 Centre(const RectTransform& rect) const { return Screen(rect.CanvasCenter()); }

    void Push(PointerEvent::Type type, glm::vec2 pixels) { GetApp().GetInput().Push({type, 0, pixels}); }
    void Press(const RectTransform& rect) {
        Push(PointerEvent::Type::Down, Centre(rect));
        Frames(1);
    }
    void Release(glm::vec2 pixels) {
        Push(PointerEvent::Type::Up, pixels);
        Frames(1);
    }
    void Tap(const RectTransform& rect) {
        Press(rect);
        Release(Centre(rect));
    }

    Canvas* canvas_ = nullptr;
    int scenes_ = 0;
};

}  // namespace nest::testing
