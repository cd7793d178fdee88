/*
 * Routes each pointer event of the frame through per-pointer state to handler components. An event
 * hit-tests its position, refreshes hover, then sends press, drag or click calls. The objects that
 * get them are chosen at the press, by walking up from the hit to the nearest handler of each
 * kind, and keep their role until the release. Hit-testing goes through a front-to-back list of UI
 * graphics first and falls back to camera rays into the physics world. ListTargets runs the same
 * hit-test at the centre of each candidate to find what a tap would reach.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_drawing.h"
#include "engine/ui/canvas_layers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace nest {

namespace {

template <class I>
bool Implements(const Object& object) {
    // The same component must both implement the interface and be enabled, so a disabled handler
    // lets the search go on to a parent.
    return std::any_of(object.Components().begin(), object.Components().end(), [](const auto& c) {
        return c->template As<I>() != nullptr && c->IsActiveAndEnabled();
    });
}

/// The nearest object at or above `from` with an enabled component that implements `I`.
template <class I>
Object* HandlerFor(Object* from) {
    for (Object* o = from; o; o = o->Parent())
        if (!o->Destroyed() && Implements<I>(*o)) return o;
    return nullptr;
}

/// Calls `fn` on each enabled component of `target` that implements `I`.
template <class I, class Fn>
void Send(Object* target, Fn&& fn) {
    if (!target || target->Destroyed()) return;
    // The list is copied because a handler may add components to the target, which would disturb a
    // loop over the live one. The enabled state is read at each turn, so a handler that disables a
    // later one silences it.
    std::vector<Component*> list;
    for (const auto& c : target->Components()) list.push_back(c.get());
    for (Component* c : list) {
        auto* handler = c->template As<I>();
        if (!handler || !c->IsActiveAndEnabled()) continue;
        // An exception is reported and the remaining handlers still get the event.
        try {
            fn(*handler);
        } catch (...) {
            detail::ReportListenerException("pointer handler");
        }
    }
}

// True when the hit would lead to `object` for at least one handler kind that it implements. Kinds
// are tested one by one because they route separately: with a button inside a list, a hit on the
// button sends clicks to the button but drags to the list, so both count as reachable.
bool ReachableKind(Object& object, Object* hit) {
    const auto routes = [&]<class I>() { return Implements<I>(object) && HandlerFor<I>(hit) == &object; };
    return routes.template operator()<IPointerDownHandler>() ||
           routes.template operator()<IPointerUpHandler>() ||
           routes.template operator()<IPointerClickHandler>() || routes.template operator()<IDragHandler>();
}

bool HasPointerHandler(const Object& object) {
    return Implements<IPointerDownHandler>(object) || Implements<IPointerUpHandler>(object) ||
           Implements<IPointerClickHandler>(object) || Implements<IDragHandler>(object);
}

/// The first thing the graphics at or under `object` say.
std::string LabelOf(const Object& object) {
    // An inactive object silences its whole subtree. Otherwise the search is depth first, with the
    // object's own graphics before its children's.
    if (!object.ActiveSelf()) return {};
    for (const auto& c : object.Components())
        if (const auto* g = c->As<Graphic>(); g && g->Enabled() && !g->Destroyed())
            if (std::string label = g->Label(); !label.empty()) return label;
    for (const Object* child : object.Children())
        if (std::string label = LabelOf(*child); !label.empty()) return label;
    return {};
}

/// Cameras drawing to the screen, the last drawn first.
std::vector<Camera*> ScreenCameras(App& app) {
    std::vector<Camera*> cameras;
    Scenes& scenes = app.GetScenes();
    for (Scene* scene : {scenes.Current(), &scenes.Persistent()}) {
        if (!scene) continue;
        for (Camera* camera : scene->FindObjectsOfType<Camera>())
            if (camera->IsActiveAndEnabled() && !camera->target) cameras.push_back(camera);
    }
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth > b->depth; });
    return cameras;
}

bool InCameraRect(const Camera& camera, glm::vec2 screenPoint) {
    const glm::ivec2 picture = camera.PictureSize();
    const glm::ivec4 rect = camera.PixelRect(picture);
    // Screen points run down from the top while the camera's rectangle is measured from the
    // bottom: in a picture 1000 high, y 100 becomes 900.
    const float fromBottom = static_cast<float>(picture.y) - screenPoint.y;
    return screenPoint.x >= rect.x && screenPoint.x <= rect.x + rect.z && fromBottom >= rect.y &&
           fromBottom <= rect.y + rect.w;
}

bool OnScreen(glm::vec2 point, glm::vec2 screen) {
    return point.x >= 0 && point.y >= 0 && point.x <= screen.x && point.y <= screen.y;
}

}  // namespace

EventSystem::EventSystem(App& app) : app_(app) {}

void EventSystem::Process() {
    // Handlers may push more input (the driver does); this frame's events are the ones here now.
    const std::vector<PointerEvent> events = app_.GetInput().pointerEvents;
    for (const PointerEvent& e : events) {
        // The entry is made when an id is first seen and stays after the release, so Pointer still
        // answers for a lifted finger. References into a std::map survive later insertions.
        PointerEventData& p = pointers_[e.id];
        p.pointerId = e.id;
        switch (e.type) {
            case PointerEvent::Type::Down:
                Press(p, e.position);
                break;
            case PointerEvent::Type::Move:
                Move(p, e.position);
                break;
            case PointerEvent::Type::Up:
                // A release at a new place counts as a move first, so a drag can still begin or
                // advance, and hover follows, before the press ends.
                if (e.position != p.position) Move(p, e.position);
                Release(p, false);
                break;
            case PointerEvent::Type::Cancel:
                Release(p, true);
                break;
        }
    }
}

void EventSystem::Press(PointerEventData& p, glm::vec2 position) {
    if (p.held) Release(p, true);  // a lost release: the old press ends without a click
    p.position = p.pressPosition = position;
    p.delta = {0, 0};
    p.current = RaycastTop(position);
    // Hover is updated before the press calls, so a finger that touches without an earlier move
    // sends its enter before its down.
    UpdateHover(p, p.current.object);
    p.held = true;
    p.dragging = false;
    p.eligibleForClick = true;
    p.pressCamera = p.current.camera;
    p.pressWorldPoint = p.current.worldPoint;

    Object* hit = p.current.object;
    // A press on something with no select handler at or above it gives a null focus, which clears
    // the selection.
    if (Object* focus = HandlerFor<ISelectHandler>(hit); focus != selected_.Get()) SetSelected(focus);
    Object* down = HandlerFor<IPointerDownHandler>(hit);
    // An object that takes only clicks must be remembered too, or Release would have nothing to
    // compare for the click. It gets no down call, as those go to `down` alone.
    p.pointerPress = down ? down : HandlerFor<IPointerClickHandler>(hit);
    p.pointerDrag = HandlerFor<IDragHandler>(hit);
    Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
    Send<IInitializePotentialDragHandler>(p.pointerDrag.Get(),
                                          [&](auto& h) { h.OnInitializePotentialDrag(p); });
}

void EventSystem::Move(PointerEventData& p, glm::vec2 position) {
    // The delta is measured from the last known position, not from the press.
    p.delta = position - p.position;
    p.position = position;
    p.current = RaycastTop(position);
    UpdateHover(p, p.current.object);
    if (!p.held) return;
    Object* drag = p.pointerDrag.Get();
    // The distance is a straight line from the press point: with the threshold at 10, a move of
    // (6, 8) is exactly enough. Once begun, the drag lasts until the release, even if the pointer
    // comes back.
    if (drag && !p.dragging && glm::distance(position, p.pressPosition) >= dragThreshold) {
        p.dragging = true;
        Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
        // A drag taken by another object (a list under a button) ends the press without a click.
        if (Object* press = p.pointerPress.Get(); press && press != drag) {
            p.eligibleForClick = false;
            // Forgetting the press here keeps Release from sending a second OnPointerUp to the
            // same object.
            p.pointerPress.Reset();
            Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        }
    }
    // The move that begins a drag also sends its first OnDrag. The target is read again because
    // OnBeginDrag has run in between.
    if (p.dragging) Send<IDragHandler>(p.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(p); });
}

void EventSystem::Release(PointerEventData& p, bool cancelled) {
    // An up or cancel without a press in progress does nothing, which also covers the up that
    // follows a cancel.
    if (!p.held) return;
    p.held = false;
    // The hit is taken afresh, since the scene may have changed under a pointer that stood still.
    p.current = RaycastTop(p.position);
    Object* press = p.pointerPress.Get();
    Object* drag = p.pointerDrag.Get();
    const bool dragging = p.dragging;
    // A click needs the object under the release to route clicks to the object that was pressed.
    // Pressing a button and letting go beside it sends the up but no click.
    const bool click = !cancelled && p.eligibleForClick && press &&
                       press == HandlerFor<IPointerClickHandler>(p.current.object);
    // The press state is cleared before any call goes out, so handlers that look at this pointer
    // find it idle. The locals above keep what the calls below need, sent in the order up, click,
    // end of drag.
    p.pointerPress.Reset();
    p.pointerDrag.Reset();
    p.dragging = false;
    p.eligibleForClick = false;
    Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    if (click) Send<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
    if (dragging) Send<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    // A finger that lifts is gone; the mouse stays where it is.
    if (cancelled || p.pointerId >= 1) UpdateHover(p, nullptr);
}

void EventSystem::UpdateHover(PointerEventData& p, Object* over) {
    // The chain holds the hovered object and everything above it. Moving between two buttons of
    // one panel therefore exits one and enters the other, while the panel, found in both chains,
    // hears nothing.
    std::vector<Object*> chain;
    for (Object* o = over; o; o = o->Parent())
        if (!o->Destroyed()) chain.push_back(o);
    std::vector<Handle<Object>> old = std::move(p.hovered);
    // The new chain is stored before the calls, so handlers already see the pointer's new place.
    // The old one lives on in `old` for the comparison.
    p.hovered.assign(chain.begin(), chain.end());
    p.pointerEnter = over;
    const auto inChain = [&](Object* o) { return std::find(chain.begin(), chain.end(), o) != chain.end(); };
    const auto wasIn = [&](Object* o) {
        return std::any_of(old.begin(), old.end(), [o](const Handle<Object>& h) { return h.Get() == o; });
    };
    // The chain is stored innermost first, so exits run from the child outwards. Enters below go
    // the other way, from the outermost object in.
    for (const Handle<Object>& h : old)
        if (Object* o = h.Get(); o && !inChain(o))
            Send<IPointerExitHandler>(o, [&](IPointerExitHandler& x) { x.OnPointerExit(p); });
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (!wasIn(*it))
            Send<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& x) { x.OnPointerEnter(p); });
}

std::vector<EventSystem::Hittable> EventSystem::Hittables() const {
    std::vector<Hittable> out;
    const std::vector<Canvas*> layers = CanvasLayers::Layers(app_);
    // Layers come in drawing order, so they are taken backwards to put the front one first.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        // Within a layer, what is drawn last is hit first.
        const std::size_t first = out.size();
        CanvasLayers::Walk(**layer, [&](Object& object, const CanvasLayers::NodeState& state) {
            // Only this object is passed over. The walk still goes on to its children, where a
            // group that ignores its parents may take hits again.
            if (!state.blocksRaycasts) return;
            for (const auto& component : object.Components()) {
                auto* g = component->As<Graphic>();
                if (g && g->Enabled() && !g->Destroyed() && g->raycastTarget)
                    out.push_back({&object, g, *layer, state.clip});
            }
        });
        // Only this layer's part is turned round, as the layers in front of it are already in
        // place.
        std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
    }
    return out;
}

namespace {
/// Calls `hit` for each of `ui` under the point, front to back, until it returns false.
template <class Hittable, class Fn>
void ForEachHit(glm::vec2 screenPoint, const std::vector<Hittable>& ui, Fn&& hit) {
    const Canvas* layer = nullptr;
    glm::vec2 canvasPoint{0, 0};
    for (const Hittable& h : ui) {
        const glm::vec4 c = h.clip;
        // The clip is in screen pixels, so it is tested before the point is converted to canvas
        // units. Points on its edges count as inside.
        if (screenPoint.x < c.x || screenPoint.x > c.z || screenPoint.y < c.y || screenPoint.y > c.w)
            continue;
        // The list keeps each layer's graphics together, so the point is converted once per layer
        // and not once per graphic.
        if (h.layer != layer) {
            layer = h.layer;
            canvasPoint = layer->ScreenToCanvas(screenPoint);
        }
        if (!h.graphic->Hit(canvasPoint)) continue;
        RaycastResult result;
        result.object = h.object;
        result.graphic = h.graphic;
        result.canvas = h.layer;
        result.screenPosition = screenPoint;
        if (!hit(result)) return;
    }
}
}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screenPoint) const {
    return RaycastAll(screenPoint, Hittables());
}

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screenPoint,
                                                   const std::vector<Hittable>& ui) const {
    std::vector<RaycastResult> out;
    ForEachHit(screenPoint, ui, [&](const RaycastResult& hit) {
        out.push_back(hit);
        return true;
    });
    return out;
}

std::optional<RaycastResult> EventSystem::RaycastWorld(glm::vec2 screenPoint) const {
    // The first camera whose ray hits something wins, even if a later one would find a nearer
    // collider. A camera that finds nothing leaves the point to the next.
    for (Camera* camera : ScreenCameras(app_)) {
        if (!InCameraRect(*camera, screenPoint)) continue;
        Ray ray;
        camera->ScreenRay(screenPoint, ray.origin, ray.direction);
        const auto hit = app_.GetPhysics().Raycast(ray, camera->cullingMask);
        if (!hit) continue;
        RaycastResult result;
        result.object = &hit->collider->GetObject();
        result.collider = hit->collider;
        result.camera = camera;
        result.worldPoint = hit->point;
        result.distance = hit->distance;
        result.screenPosition = screenPoint;
        return result;
    }
    return std::nullopt;
}

RaycastResult EventSystem::RaycastTop(glm::vec2 screenPoint) const {
    return RaycastTop(screenPoint, Hittables());
}

RaycastResult EventSystem::RaycastTop(glm::vec2 screenPoint, const std::vector<Hittable>& ui) const {
    std::optional<RaycastResult> front;
    ForEachHit(screenPoint, ui, [&](const RaycastResult& hit) {
        // The list runs front to back, so the first hit is the answer and false ends the search.
        front = hit;
        return false;
    });
    // A UI hit hides the world behind it, whether or not the graphic has a handler. With no hit at
    // all, a default result is returned.
    if (front) return *front;
    return RaycastWorld(screenPoint).value_or(RaycastResult{});
}

bool EventSystem::IsPointerOverUI() const {
    return IsPointerOverUI(app_.GetInput().PointerPosition());
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    // Looking up with find keeps a question about an unseen id from creating an entry for it.
    const auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::SetSelected(Object* object) {
    Object* old = selected_.Get();
    if (old == object) return;
    // The new focus is stored before the calls, so handlers that ask for Selected get the new
    // object, and setting the same object again from inside them returns at once.
    selected_ = object;
    Send<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    Send<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

std::vector<EventSystem::Target> EventSystem::ListTargets() {
    // Layout has to run first, because the tap points below are computed from the rectangles it
    // sets.
    LayoutCanvases(app_);
    // Nothing changes while the list is made, so one look at what takes hits serves every target.
    const std::vector<Hittable> ui = Hittables();
    std::vector<Target> out;
    ListUiTargets(out, ui);
    ListWorldTargets(out, ui);
    return out;
}

void EventSystem::ListUiTargets(std::vector<Target>& out, const std::vector<Hittable>& ui) {
    const glm::vec2 screen = app_.ScreenSize();
    for (Canvas* layer : CanvasLayers::Layers(app_)) {
        CanvasLayers::Walk(*layer, [&](Object& object, const CanvasLayers::NodeState& state) {
            if (!HasPointerHandler(object)) return;
            if (const auto* s = object.GetComponent<Selectable>(); s && !s->IsInteractable()) return;
            const auto* rect = object.GetComponent<RectTransform>();
            if (!rect) return;
            const glm::vec4 r = rect->PivotRect();
            // The centre is found in the object's own units and then mapped: a rectangle from
            // (-50, -20) to (150, 20) has its centre at (50, 0), not at the pivot.
            const glm::vec2 center =
                glm::vec2(state.toCanvas * glm::vec4((r.x + r.z) * 0.5f, (r.y + r.w) * 0.5f, 0, 1));
            const glm::vec2 point = layer->CanvasToScreen(center);
            // The test tap leaves out elements whose centre is covered or clipped away. A hit on a
            // child graphic still counts when the handler found above it is this object.
            if (!OnScreen(point, screen) || !ReachableKind(object, RaycastTop(point, ui).object)) return;
            out.push_back({object.Name(), LabelOf(object), point, false});
        });
    }
}

void EventSystem::ListWorldTargets(std::vector<Target>& out, const std::vector<Hittable>& ui) {
    const glm::vec2 screen = app_.ScreenSize();
    const std::vector<Camera*> cameras = ScreenCameras(app_);
    std::vector<const Object*> listed;
    for (Collider* collider : app_.GetPhysics().Colliders()) {
        if (!collider->IsActiveAndEnabled()) continue;
        // A collider may sit below the object that handles its events, so the receiver is looked
        // for upwards.
        Object* receiver = &collider->GetObject();
        while (receiver && !HasPointerHandler(*receiver)) receiver = receiver->Parent();
        // Several colliders can share one receiver, which is listed once. It is noted only after a
        // centre proved reachable, so its other colliders still get their turn if the first is
        // covered.
        if (!receiver || std::find(listed.begin(), listed.end(), receiver) != listed.end()) continue;
        for (Camera* camera : cameras) {
            const int layer = collider->Layer();
            // The range is checked before the shift, which is undefined for a negative or too
            // large count. Layer 3 tests the bit of value 8.
            if (layer < 0 || layer >= Physics::kMaxLayers || (camera->cullingMask & (1u << layer)) == 0)
                continue;
            const glm::vec3 seen = camera->WorldToScreen(collider->WorldCenter());
            const glm::vec2 point{seen.x, seen.y};
            if (seen.z <= 0 || !OnScreen(point, screen) || !InCameraRect(*camera, point)) continue;
            // The first camera that shows the centre decides. If it is covered there, the
            // remaining cameras aren't tried for this collider.
            if (!ReachableKind(*receiver, RaycastTop(point, ui).object)) break;
            out.push_back({receiver->Name(), LabelOf(*receiver), point, true});
            listed.push_back(receiver);
            break;
        }
    }
}

}  // namespace nest
