#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app_test.h"
#include "engine/core/object.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"

namespace nest::testing {

/// Notes every pointer event it hears as "name:kind".
class PointerLog : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    std::vector<std::string>* log = nullptr;

    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }

private:
    void Note(const char* kind) {
        if (log) log->push_back(GetObject().Name() + ":" + kind);
    }
};

/// Only presses and clicks: not draggable, so drags pass to the objects above it.
class TapLog : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    std::vector<std::string>* log = nullptr;

    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }

private:
    void Note(const char* kind) {
        if (log) log->push_back(GetObject().Name() + ":" + kind);
    }
};

/// A headless app at 540 x 1170 pixels (19.5:9) with one loaded scene; canvases made here are
/// scaled to 1080 x 2340 units, half a pixel each.
class UiFixture : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        LoadScene(1);
    }

    Scene& CurrentScene() { return *GetApp().GetScenes().Current(); }

    Canvas& MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
        Object& object = CurrentScene().CreateObject(name);
        auto& canvas = object.AddComponent<Canvas>();
        canvas.sortOrder = sortOrder;
        object.AddComponent<CanvasScaler>();
        return canvas;
    }

    /// A rectangle of `size` whose centre sits `offset` from its parent's centre.
    RectTransform& MakeRect(Object& parent, const std::string& name, glm::vec2 size,
                            glm::vec2 offset = {0, 0}) {
        Object& object = parent.CreateChild(name);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetSize(size);
        rect.anchoredPosition = offset;
        return rect;
    }

    Image& MakeImage(Object& parent, const std::string& name, glm::vec2 size, glm::vec2 offset = {0, 0}) {
        return MakeRect(parent, name, size, offset).GetObject().AddComponent<Image>();
    }

    /// Canvas units of a 1080 x 2340 canvas to window pixels.
    static glm::vec2 Px(glm::vec2 canvasPoint) {
        return {canvasPoint.x * 0.5f, 1170.0f - canvasPoint.y * 0.5f};
    }

    void Push(PointerEvent::Type type, glm::vec2 pixels, int id = 0) {
        GetApp().GetInput().Push({type, id, pixels});
    }
    void Down(glm::vec2 pixels, int id = 0) { Push(PointerEvent::Type::Down, pixels, id); }
    void MoveTo(glm::vec2 pixels, int id = 0) { Push(PointerEvent::Type::Move, pixels, id); }
    void Up(glm::vec2 pixels, int id = 0) { Push(PointerEvent::Type::Up, pixels, id); }
    /// A press and release at one point, in one frame.
    void Tap(glm::vec2 pixels) {
        Down(pixels);
        Up(pixels);
        Frames(1);
    }
};

}  // namespace nest::testing
