#pragma once

#include <vector>

#include "engine/core/component_kind.h"

namespace nest {

class Component;

/// Calls the components' lifecycle steps, and keeps them in creation order for the frame's updates.
/// An exception that leaves a step is logged and the frame goes on.
class Behaviours {
public:
    void Register(Component& component);

    /// Awake (once) and OnEnable, as the component's object and enabled flag allow.
    void Awaken(Component& component);
    static void Enable(Component& component);
    static void Disable(Component& component);
    static void Focus(Component& component, bool focused);
    /// OnDisable and OnDestroy, once; the component's handles read empty afterwards.
    void Destroy(Component& component);

    void BeginConstruction() { ++constructing_; }
    void EndConstruction();

    void StartPending();
    void Update();
    void LateUpdate();
    void Focus(bool focused);
    /// Forgets components destroyed this frame, before their memory goes.
    void Compact();
    std::size_t Count() const { return components_.size(); }

private:
    /// Runs a frame step on those of `list` that have started and are active and enabled, in order;
    /// components that join during it wait for the next frame. Afterwards `list` lets go of the
    /// components whose kind was found to `inherit` the empty step.
    template <class Step>
    static void RunStep(std::vector<Component*>& list, bool ComponentKind::*inherits, const char* name,
                        Step step);

    ComponentKinds kinds_;
    std::vector<Component*> components_;
    /// Those of them whose class may have an Update (LateUpdate) of its own: a component leaves
    /// once its kind is found to inherit the empty one, so that the frame's passes skip the many
    /// that have none.
    std::vector<Component*> updating_;
    std::vector<Component*> lateUpdating_;
    std::vector<Component*> waitingForAwake_;
    int constructing_ = 0;
    /// Something was enabled and has not started: only then does `StartPending` look through all.
    bool startsPending_ = false;
};

}  // namespace nest
