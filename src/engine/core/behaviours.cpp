/*
 * Drives components from registration to destruction, using flags on each component to keep steps
 * from repeating or running out of order. Register queues or awakens a component, Enable marks
 * that a start is due, and StartPending sets the flag without which Update and LateUpdate pass it
 * by. Destroyed components stay in the lists, skipped by their state, until Compact removes them.
 */
#include "engine/core/behaviours.h"

#include "engine/core/app.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine_runner.h"
#include "engine/core/scene.h"

namespace nest {

namespace {
template <class Fn>
void Guarded(const char* step, Fn&& fn) {
    try {
        fn();
    } catch (...) {
        detail::ReportListenerException(step);
    }
}
}  // namespace

template <class Step>
void Behaviours::RunStep(std::vector<Component*>& list, bool ComponentKind::*inherits, const char* name,
                         Step step) {
    // The count is fixed and items are read by index because a step may add components, which can
    // move the vector's storage.
    const std::size_t count = list.size();
    bool learned = false;
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // The base step sets this flag when it runs, so a class without its own step costs one
        // call: of 100 such components, the first to run marks the kind and the rest are skipped.
        if (c->kind_->*inherits) {
            learned = true;
        } else if (c->started_ && c->IsActiveAndEnabled()) {
            Guarded(name, [&] { step(*c); });
        }
    }
    if (learned) std::erase_if(list, [&](const Component* c) { return c->kind_->*inherits; });
}

void Behaviours::Register(Component& component) {
    // typeid gives the concrete class only after construction, so a component must not register
    // from its own constructor.
    component.kind_ = &kinds_.Of(typeid(component));
    components_.push_back(&component);
    updating_.push_back(&component);
    lateUpdating_.push_back(&component);
    if (constructing_ > 0)
        waitingForAwake_.push_back(&component);
    else
        Awaken(component);
}

void Behaviours::Awaken(Component& c) {
    if (c.Destroyed() || !c.object_->ActiveInHierarchy()) return;
    if (!c.awoken_) {
        // Set before the call, so an Awake that throws or leads back here is not run again.
        c.awoken_ = true;
        Guarded("Awake", [&] { c.Awake(); });
    }
    // Read after Awake, so a component that disables itself there gets no OnEnable.
    if (c.enabled_) Enable(c);
}

void Behaviours::Enable(Component& c) {
    if (c.Destroyed() || c.enableNotified_ || !c.awoken_ || !c.enabled_ || !c.object_->ActiveInHierarchy())
        return;
    c.enableNotified_ = true;
    if (!c.started_) c.GetApp().GetBehaviours().startsPending_ = true;
    Guarded("OnEnable", [&] { c.OnEnable(); });
}

void Behaviours::Disable(Component& c) {
    if (!c.enableNotified_) return;
    c.enableNotified_ = false;
    Guarded("OnDisable", [&] { c.OnDisable(); });
}

void Behaviours::Focus(Component& c, bool focused) {
    Guarded("OnFocus", [&] { c.OnFocus(focused); });
}

void Behaviours::Destroy(Component& c) {
    if (c.Destroyed()) return;
    Disable(c);
    c.GetApp().GetRoutines().StopHostedBy(c);
    // OnDisable above still sees a live component, while OnDestroy below runs with its handles
    // already empty.
    c.life_.End();
    c.GetApp().GetTreeChanges().Destroyed();
    if (c.awoken_) Guarded("OnDestroy", [&] { c.OnDestroy(); });
}

void Behaviours::EndConstruction() {
    // Nested constructions only lower the count; the waiting components wake when the outermost
    // one ends.
    if (--constructing_ > 0) return;
    // Awakes may build more objects; those join the queue and wake in turn.
    for (std::size_t i = 0; i < waitingForAwake_.size(); ++i) Awaken(*waitingForAwake_[i]);
    waitingForAwake_.clear();
}

void Behaviours::StartPending() {
    if (!startsPending_) return;
    // Whatever is enabled during these starts waits for the next frame, as before.
    startsPending_ = false;
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        // A component passed over while disabled is not lost: Enable raises the pending flag again
        // for one that has not started.
        if (c->started_ || !c->awoken_ || !c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        Guarded("Start", [&] { c->Start(); });
    }
}

void Behaviours::Update() {
    RunStep(updating_, &ComponentKind::inheritsUpdate, "Update", [](Component& c) { c.Update(); });
}

void Behaviours::LateUpdate() {
    RunStep(lateUpdating_, &ComponentKind::inheritsLateUpdate, "LateUpdate",
            [](Component& c) { c.LateUpdate(); });
}

void Behaviours::Focus(bool focused) {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->awoken_ && c->IsActiveAndEnabled()) Focus(*c, focused);
    }
}

void Behaviours::Compact() {
    for (auto* list : {&components_, &updating_, &lateUpdating_})
        std::erase_if(*list, [](const Component* c) { return c->Destroyed(); });
}

}  // namespace nest
