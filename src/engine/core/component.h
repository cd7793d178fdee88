#pragma once

#include <string>
#include <type_traits>

#include "engine/core/component_kind.h"
#include "engine/core/handle.h"
#include "engine/core/life.h"

namespace nest {

class App;
class Object;
class Scene;
class Transform;
template <class T>
class Routine;
class RoutineHandle;

/// Behaviour attached to an object. The engine calls the steps below; override what you need.
///
/// Order: Awake (once, when the object is first active, or after the template that built it
/// returns), OnEnable, Start (just before the first frame in which it is active), then Update and
/// LateUpdate every frame while it is active and enabled, OnFocus when the window gains or loses
/// focus, OnDisable, and OnDestroy (once). Memory is freed at the end of the frame.
class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& GetObject() const { return *object_; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    App& GetApp() const;

    /// A disabled component keeps its state but gets no Update; canvases show nothing while disabled.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in its hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const;
    bool Destroyed() const { return !life_.Alive(); }
    Watch GetWatch() const { return life_.GetWatch(); }

    /// Runs `routine` with this component as its host: its first step runs at once, and it ends when
    /// this component is destroyed or its object is made inactive.
    RoutineHandle StartRoutine(Routine<void> routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    /// This component as a T (its class, a base or an interface it implements), or null: a
    /// dynamic_cast whose answer is kept per concrete class, for the lookups that every frame makes.
    template <class T>
    T* As() {
        if (!kind_) return dynamic_cast<T*>(this);  // not on an object yet
        if (!kind_->Is<T>(*this)) return nullptr;
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(this);
        else
            return dynamic_cast<T*>(this);  // an interface: a cast across the class tree
    }
    template <class T>
    const T* As() const {
        return const_cast<Component*>(this)->As<T>();
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base steps do nothing but note on the kind that they ran; an override must not call them.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class Behaviours;

    Object* object_ = nullptr;
    ComponentKind* kind_ = nullptr;  // set when it joins an object
    Lifetime life_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable has run and OnDisable has not
};

}  // namespace nest

// The template members above need the whole object.
#include "engine/core/object.h"  // IWYU pragma: export
