#pragma once

#include <functional>
#include <memory>
#include <string>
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

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Object* root : roots_)
            if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Object* root : roots_) root->GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }

private:
    friend class Object;
    friend class Scenes;
    friend void Destroy(Object& object);

    void AddRoot(Object* object);
    void RemoveRoot(Object* object);
    void DestroyAll();
    void FreeDestroyed();

    App& app_;
    int buildIndex_;
    std::string name_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Object*> roots_;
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

}  // namespace nest
