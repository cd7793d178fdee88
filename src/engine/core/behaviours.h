#pragma once

#include <vector>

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
    std::vector<Component*> components_;
    std::vector<Component*> waitingForAwake_;
    int constructing_ = 0;
    /// Something was enabled and has not started: only then does `StartPending` look through all.
    bool startsPending_ = false;
};

}  // namespace nest
