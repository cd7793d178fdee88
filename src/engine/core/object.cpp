/*
 * Keeps a scene's tree consistent while its objects are activated, moved, reordered and destroyed.
 * Activity changes take two passes: RefreshActive rewrites the cached flags of a subtree, then
 * PropagateActive calls the component steps, which may edit the tree themselves. Destruction here
 * marks and unlinks, and the scene that owns the objects frees them later in FreeDestroyed.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/core/behaviours.h"
#include "engine/core/routine_runner.h"
#include "engine/core/scene.h"

namespace nest {

Object::Object(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

Object::~Object() = default;

// The early return cuts off whole branches: a child switched off by its own flag works out false
// again when its parent turns on, so nothing below it is visited.
void Object::RefreshActive() {
    const bool active = activeSelf_ && !Destroyed() && (!parent_ || parent_->activeInHierarchy_);
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (Object* child : children_) child->RefreshActive();
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active || Destroyed()) return;
    // Under an inactive parent only the flags change; the component steps wait until
    // PropagateActive comes down from that parent.
    const bool parentActive = !parent_ || parent_->ActiveInHierarchy();
    activeSelf_ = active;
    RefreshActive();
    if (parentActive) PropagateActive(active);
}

void Object::PropagateActive(bool nowActive) {
    Behaviours& behaviours = scene_->GetApp().GetBehaviours();
    // Iterate over copies: a step may add or remove children and components.
    std::vector<Component*> list;
    list.reserve(components_.size());
    for (auto& c : components_) list.push_back(c.get());
    for (Component* c : list) {
        if (c->Destroyed()) continue;
        if (nowActive) {
            behaviours.Awaken(*c);
        } else {
            Behaviours::Disable(*c);
            scene_->GetApp().GetRoutines().StopHostedBy(*c);
        }
    }
    std::vector<Object*> children = children_;
    // A step above may have moved, switched off or destroyed a child in the copy; a moved one had
    // its steps called by SetParent.
    for (Object* child : children)
        if (child->activeSelf_ && !child->Destroyed() && child->parent_ == this)
            child->PropagateActive(nowActive);
}

void Object::RenewHandles() {
    // A watch taken at generation 0 reads as ended once this makes it 1, although the state is
    // still alive.
    life_.Renew();
    for (auto& c : components_) c->life_.Renew();
    for (Object* child : children_) child->RenewHandles();
}

void Object::SetParent(Object* parent) {
    if (parent == parent_ || parent == this || Destroyed()) return;
    const bool wasActive = ActiveInHierarchy();
    if (parent_)
        std::erase(parent_->children_, this);
    else
        scene_->RemoveRoot(this);
    parent_ = parent;
    scene_->GetApp().GetTreeChanges().Changed();
    if (parent_)
        parent_->children_.push_back(this);
    else
        scene_->AddRoot(this);
    RefreshActive();
    const bool isActive = ActiveInHierarchy();
    // Moving between two active parents calls no steps, because only a difference between the two
    // readings counts.
    if (wasActive != isActive) PropagateActive(isActive);
}

int Object::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    scene_->GetApp().GetTreeChanges().Changed();
    std::erase(list, this);
    // The size is taken without this object: moving A of A, B, C to 2 leaves B, C, so 2 is allowed
    // and gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

Object* Object::FindChild(std::string_view name) const {
    for (Object* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

Object& Object::CreateChild(std::string name) {
    return scene_->CreateObject(std::move(name), this);
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Owner and list entry are in place before Register, so whatever it runs can reach the object
    // and its other components.
    c.object_ = this;
    scene_->GetApp().GetTreeChanges().Changed();
    components_.push_back(std::move(component));
    scene_->GetApp().GetBehaviours().Register(c);
}

void Object::MarkDestroyed() {
    if (Destroyed()) return;
    Behaviours& behaviours = scene_->GetApp().GetBehaviours();
    std::vector<Object*> children = children_;
    for (Object* child : children) child->MarkDestroyed();
    std::vector<Component*> list;
    for (auto& c : components_) list.push_back(c.get());
    for (Component* c : list) behaviours.Destroy(*c);
    // The life ends after the children and components are torn down, so handles to this object
    // still work in their steps. RefreshActive must follow, as it reads Destroyed().
    life_.End();
    scene_->GetApp().GetTreeChanges().Destroyed();
    RefreshActive();
}

void Destroy(Object& object) {
    if (object.Destroyed()) return;
    // Only the top object is unlinked; descendants keep their links inside the dead subtree until
    // it is freed.
    object.MarkDestroyed();
    object.GetScene().GetApp().GetTreeChanges().Changed();
    if (object.Parent())
        std::erase(object.Parent()->children_, &object);
    else
        object.GetScene().RemoveRoot(&object);
}

void Destroy(Component& component) {
    component.GetApp().GetBehaviours().Destroy(component);
}

ConstructionScope::ConstructionScope(App& app) : app_(app) {
    app_.GetBehaviours().BeginConstruction();
}
ConstructionScope::~ConstructionScope() {
    app_.GetBehaviours().EndConstruction();
}

}  // namespace nest
