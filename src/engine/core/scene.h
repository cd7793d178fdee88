#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace nest {

class App;

/// One loaded scene: the objects built from its definition.
class Scene {
public:
    Scene(App& app, int buildIndex, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int BuildIndex() const { return buildIndex_; }
    const std::string& Name() const { return name_; }
    App& GetApp() const { return app_; }

    Object& CreateObject(std::string name, Object* parent = nullptr);
    const std::vector<Object*>& Roots() const { return roots_; }
    Object* FindObject(std::string_view name) const;  // a root or any descendant, depth first

    /// The first T in hierarchy order (on an active object, unless `includeInactive`).
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const Found<T>& found : AllOfType<T>())
            if (includeInactive || found.component->GetObject().ActiveInHierarchy()) return found.as;
        return nullptr;
    }
    /// Every T in hierarchy order (on active objects, unless `includeInactive`).
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const Found<T>& found : AllOfType<T>())
            if (includeInactive || found.component->GetObject().ActiveInHierarchy()) out.push_back(found.as);
        return out;
    }

private:
    friend class Object;
    friend class Scenes;
    friend void Destroy(Object& object);

    template <class T>
    struct Found {
        Component* component;
        T* as;
    };
    /// What a search for one type found, and in which state of the trees.
    struct Listing {
        std::uint64_t treeVersion = 0;  // older than any state of the trees
        std::shared_ptr<void> found;    // a std::vector<Found<T>>
    };

    /// Every live T of this scene in hierarchy order, whatever the state of its object. Searched
    /// again only once the trees have changed: drawing, hit-testing and the driver ask for the
    /// same types many times between two changes.
    template <class T>
    const std::vector<Found<T>>& AllOfType() const;
    template <class T>
    static void Collect(const Object& object, std::vector<Found<T>>& out);
    std::uint64_t TreeVersion() const;

    void AddRoot(Object* object);
    void RemoveRoot(Object* object);
    void DestroyAll();
    void FreeDestroyed();

    App& app_;
    int buildIndex_;
    std::string name_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Object*> roots_;
    // Keyed by the type's record; a second record for the same type only makes a second listing.
    mutable std::unordered_map<const std::type_info*, Listing> listings_;
};

/// How a scene is made: its assets to load in the background, then the objects it starts with.
struct SceneDefinition {
    int buildIndex = 0;
    std::string name;
    /// Loading steps run one a frame in the background, before activation.
    std::vector<std::function<void()>> preload;
    std::function<void(Scene&)> build;
};

/// A scene loading in the background. Progress stops at 0.9 until activation is allowed.
class SceneLoad {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    /// Lets the scene replace the current one between frames; `beforeCreate` runs once the old
    /// scene is gone and before the new objects exist.
    void AllowActivation(std::function<void()> beforeCreate = {});

private:
    friend class Scenes;
    int buildIndex_ = 0;
    std::size_t stepsDone_ = 0;
    float progress_ = 0;
    bool allowed_ = false;
    bool done_ = false;
    std::function<void()> beforeCreate_;
};

/// The scenes by build index, the one loaded and the persistent scene that outlives loads.
class Scenes {
public:
    explicit Scenes(App& app);
    ~Scenes();

    void Register(SceneDefinition definition);
    /// Replaces the current scene between frames.
    void Load(int buildIndex);
    std::shared_ptr<SceneLoad> LoadAsync(int buildIndex);

    Scene* Current() const { return current_.get(); }
    Scene& Persistent() const { return *persistent_; }
    /// Moves a root object into the persistent scene, so that it survives loads.
    void KeepAcrossLoads(Object& object);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        if (current_)
            if (auto* t = current_->FindObjectOfType<T>(includeInactive)) return t;
        return persistent_->FindObjectOfType<T>(includeInactive);
    }

    /// Raised after a scene's objects are created and awake, before their start steps.
    Event<Scene&> OnSceneLoaded;

    /// Frame steps.
    void StepLoading();
    void ActivatePending();
    void FreeDestroyed();
    void DestroyAll();

private:
    void Activate(int buildIndex, const std::function<void()>& beforeCreate);
    const SceneDefinition* Find(int buildIndex) const;

    App& app_;
    std::vector<SceneDefinition> definitions_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> current_;
    std::vector<std::unique_ptr<Scene>> dying_;
    std::shared_ptr<SceneLoad> loading_;
    int pendingLoad_ = -1;
};

template <class T>
const std::vector<Scene::Found<T>>& Scene::AllOfType() const {
    Listing& listing = listings_[&typeid(T)];
    const std::uint64_t version = TreeVersion();
    if (listing.treeVersion != version) {
        auto found = std::make_shared<std::vector<Found<T>>>();
        for (const Object* root : roots_) Collect<T>(*root, *found);
        listing = {version, std::move(found)};
    }
    return *static_cast<const std::vector<Found<T>>*>(listing.found.get());
}

template <class T>
void Scene::Collect(const Object& object, std::vector<Found<T>>& out) {
    for (const auto& c : object.Components())
        if (auto* t = c->template As<T>(); t && !c->Destroyed()) out.push_back({c.get(), t});
    for (const Object* child : object.Children()) Collect<T>(*child, out);
}

}  // namespace nest
