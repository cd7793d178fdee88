/*
 * Owns the objects of each scene and carries the game from one scene to the next. A Scene keeps
 * its objects in one flat list, while the roots and child lists only point into it. Scenes holds a
 * current scene beside a persistent one: Load and LoadAsync just note a request, StepLoading works
 * through the preload steps of an asynchronous one, and ActivatePending makes the switch. A
 * replaced scene waits in dying_ until FreeDestroyed, so code still running in it can finish its
 * step.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <utility>

#include "engine/core/app.h"
#include "engine/core/behaviours.h"
#include "engine/data/log.h"

namespace nest {

Scene::Scene(App& app, int buildIndex, std::string name)
    : app_(app), buildIndex_(buildIndex), name_(std::move(name)) {}

Scene::~Scene() {
    DestroyAll();
    // Runs while the objects still exist; objects_ is freed after this body.
    app_.GetBehaviours().Compact();
}

std::uint64_t Scene::TreeVersion() const {
    // The counter belongs to the app, so its scenes all read the same number.
    return app_.GetTreeChanges().version;
}

Object& Scene::CreateObject(std::string name, Object* parent) {
    app_.GetTreeChanges().Changed();
    objects_.push_back(std::make_unique<Object>(*this, std::move(name)));
    Object& object = *objects_.back();
    if (parent) {
        object.parent_ = parent;
        parent->children_.push_back(&object);
    } else {
        roots_.push_back(&object);
    }
    // A new object starts with its cached flag true; this corrects it under an inactive parent.
    object.RefreshActive();
    return object;
}

namespace {
// Depth first, the object before its children: a match deep under the first root wins over the
// second root itself. Inactive objects are found too.
Object* FindIn(Object* object, std::string_view name) {
    if (object->Name() == name) return object;
    for (Object* child : object->Children())
        if (Object* found = FindIn(child, name)) return found;
    return nullptr;
}
}  // namespace

Object* Scene::FindObject(std::string_view name) const {
    for (Object* root : roots_)
        if (Object* found = FindIn(root, name)) return found;
    return nullptr;
}

void Scene::AddRoot(Object* object) {
    app_.GetTreeChanges().Changed();
    roots_.push_back(object);
}

void Scene::RemoveRoot(Object* object) {
    app_.GetTreeChanges().Changed();
    std::erase(roots_, object);
}

void Scene::DestroyAll() {
    // Destroy takes each root out of roots_, so the loop needs a copy.
    std::vector<Object*> roots = roots_;
    for (Object* root : roots) Destroy(*root);
}

void Scene::FreeDestroyed() {
    // Destroying marks a whole subtree, so children go in the same pass as their parent. The
    // second pass removes single components destroyed on objects that live on.
    std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return o->Destroyed(); });
    for (auto& object : objects_)
        std::erase_if(object->components_,
                      [](const std::unique_ptr<Component>& c) { return c->Destroyed(); });
}

void SceneLoad::AllowActivation(std::function<void()> beforeCreate) {
    // Only gives permission: the switch happens in ActivatePending once the preload steps are
    // done.
    allowed_ = true;
    beforeCreate_ = std::move(beforeCreate);
}

Scenes::Scenes(App& app) : app_(app), persistent_(std::make_unique<Scene>(app, -1, "Persistent")) {}

Scenes::~Scenes() {
    DestroyAll();
}

void Scenes::DestroyAll() {
    // Both scenes are torn down before any memory goes, so steps run here can still reach objects
    // of the other one.
    if (current_) current_->DestroyAll();
    persistent_->DestroyAll();
    app_.GetBehaviours().Compact();
    current_.reset();
    dying_.clear();
    persistent_->FreeDestroyed();
}

void Scenes::Register(SceneDefinition definition) {
    definitions_.push_back(std::move(definition));
}

// The first definition registered for an index wins. The pointer goes into a vector, so don't keep
// it across Register.
const SceneDefinition* Scenes::Find(int buildIndex) const {
    for (const auto& d : definitions_)
        if (d.buildIndex == buildIndex) return &d;
    return nullptr;
}

void Scenes::Load(int buildIndex) {
    if (!Find(buildIndex)) {
        LogError("No scene with build index {}", buildIndex);
        return;
    }
    // A second call before ActivatePending replaces the first request.
    pendingLoad_ = buildIndex;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int buildIndex) {
    auto load = std::make_shared<SceneLoad>();
    load->buildIndex_ = buildIndex;
    if (!Find(buildIndex)) {
        LogError("No scene with build index {}", buildIndex);
        // Returned as done, so that a caller polling it doesn't wait forever.
        load->done_ = true;
        return load;
    }
    loading_ = load;
    return load;
}

void Scenes::KeepAcrossLoads(Object& object) {
    if (&object.GetScene() == persistent_.get()) return;
    // Makes a child a root first and leaves a root as it is, so the next line can unlink either in
    // the same way.
    object.SetParent(nullptr);
    object.GetScene().RemoveRoot(&object);
    auto& from = object.GetScene().objects_;
    // Move the whole subtree's ownership into the persistent scene.
    std::vector<Object*> subtree{&object};
    // Goes by index because the list grows while it is walked.
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (Object* child : subtree[i]->Children()) subtree.push_back(child);
    for (Object* o : subtree) {
        auto it = std::find_if(from.begin(), from.end(), [o](const auto& p) { return p.get() == o; });
        if (it == from.end()) continue;
        // Only the owning pointer moves; the object keeps its address, so pointers and handles to
        // it stay good.
        persistent_->objects_.push_back(std::move(*it));
        from.erase(it);
        o->scene_ = persistent_.get();
    }
    persistent_->AddRoot(&object);
}

void Scenes::StepLoading() {
    if (!loading_ || loading_->done_) return;
    const SceneDefinition* definition = Find(loading_->buildIndex_);
    const std::size_t steps = definition->preload.size();
    if (loading_->stepsDone_ < steps) {
        try {
            definition->preload[loading_->stepsDone_]();
        } catch (...) {
            detail::ReportListenerException("scene preload");
        }
        // Counted even when the step threw, so one failed preload doesn't hold up the load.
        ++loading_->stepsDone_;
    }
    // Preloading fills the first 0.9: two of four steps done give 0.45. Activation sets the rest.
    loading_->progress_ =
        steps == 0 ? 0.9f : 0.9f * static_cast<float>(loading_->stepsDone_) / static_cast<float>(steps);
}

void Scenes::ActivatePending() {
    if (loading_ && !loading_->done_ && loading_->allowed_) {
        const SceneDefinition* definition = Find(loading_->buildIndex_);
        if (loading_->stepsDone_ >= definition->preload.size()) {
            auto load = loading_;
            // Cleared before activating, so a LoadAsync called while the new scene is built isn't
            // wiped out afterwards.
            loading_.reset();
            Activate(load->buildIndex_, load->beforeCreate_);
            load->progress_ = 1.0f;
            load->done_ = true;
        }
    }
    if (pendingLoad_ >= 0) {
        // Reset first for the same reason: a Load made during the preload or build stays pending
        // for the next call.
        const int index = std::exchange(pendingLoad_, -1);
        const SceneDefinition* definition = Find(index);
        for (const auto& step : definition->preload) step();
        Activate(index, {});
    }
}

void Scenes::Activate(int buildIndex, const std::function<void()>& beforeCreate) {
    const SceneDefinition* definition = Find(buildIndex);
    if (current_) {
        current_->DestroyAll();
        dying_.push_back(std::move(current_));
    }
    // Runs between the two scenes: the old one is already destroyed and the new one not yet made.
    if (beforeCreate) beforeCreate();
    current_ = std::make_unique<Scene>(app_, buildIndex, definition->name);
    {
        // Closes before OnSceneLoaded, so listeners find components that have had their Awake. If
        // build throws, what it made so far stays as the current scene.
        ConstructionScope scope(app_);
        try {
            definition->build(*current_);
        } catch (...) {
            detail::ReportListenerException("scene build");
        }
    }
    OnSceneLoaded(*current_);
}

void Scenes::FreeDestroyed() {
    // Most frames destroy nothing; looking through every object and component would find nothing.
    TreeChanges& changes = app_.GetTreeChanges();
    if (!changes.destroyed && dying_.empty()) return;
    changes.destroyed = false;
    // Comes before the frees, while the destroyed components are still in memory.
    app_.GetBehaviours().Compact();
    dying_.clear();
    if (current_) current_->FreeDestroyed();
    persistent_->FreeDestroyed();
}

}  // namespace nest
