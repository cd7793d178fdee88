#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/life.h"
#include "engine/core/transform.h"

namespace nest {

class Scene;

/// A node of a scene's tree: a name, a transform, child objects and components.
///
/// Objects are made by their scene (`Scene::CreateObject`, `Object::CreateChild`) and live until
/// `Destroy`; their memory is freed at the end of the frame, so code that destroyed one may finish
/// its step. Keep a `Handle<Object>` rather than a pointer past the current call.
class Object {
public:
    Object(Scene& scene, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string tag;
    int layer = 0;

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Scene& GetScene() const { return *scene_; }

    bool ActiveSelf() const { return activeSelf_; }
    /// Active itself, not destroyed, and so is every parent.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Activating runs Awake (first time), OnEnable and later Start of the components below;
    /// deactivating runs OnDisable and stops the routines they host.
    void SetActive(bool active);
    bool Destroyed() const { return !life_.Alive(); }
    Watch GetWatch() const { return life_.GetWatch(); }
    /// Ends every handle to this object, its children and their components without destroying
    /// them (a pooled copy handed out again): routines, timers, tweens and subscriptions that they
    /// owned end too, so reused copies subscribe in OnEnable.
    void RenewHandles();

    Object* Parent() const { return parent_; }
    /// Moves this object under `parent` (null: a root of its scene), keeping its local transform.
    void SetParent(Object* parent);
    const std::vector<Object*>& Children() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    Object* FindChild(std::string_view name) const;  // direct children only
    Object& CreateChild(std::string name);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = c->template As<T>(); t && !c->Destroyed()) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Object* child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& c : components_)
            if (auto* t = c->template As<T>(); t && !c->Destroyed()) out.push_back(t);
        for (Object* child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class Scene;
    friend class Component;
    friend class Behaviours;
    friend class Scenes;
    friend void Destroy(Object& object);

    void Attach(std::unique_ptr<Component> component);
    void PropagateActive(bool nowActive);
    /// Works `activeInHierarchy_` out again after this object's own flag, parent or life changed,
    /// and for the children below while the answer changes. Runs before any step is called, so
    /// that every step sees the new state everywhere, as the frame's updates do.
    void RefreshActive();
    void MarkDestroyed();

    Scene* scene_;
    std::string name_;
    Transform transform_;
    Lifetime life_;
    bool activeSelf_ = true;
    /// Kept up to date rather than worked out by walking up: every update of every component asks.
    bool activeInHierarchy_ = true;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

/// Destroys an object with its children and components at once (OnDisable, OnDestroy, routines
/// stopped, handles empty); the memory goes at the end of the frame.
void Destroy(Object& object);
void Destroy(Component& component);

/// While one is open, components added get their Awake only when the outermost closes, so that
/// whoever builds an object can set its fields first. Scenes and templates are built inside one.
class ConstructionScope {
public:
    explicit ConstructionScope(App& app);
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

private:
    App& app_;
};

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace nest
