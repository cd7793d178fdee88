#pragma once

#include "engine/core/app.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/type_name.h"
#include "engine/data/log.h"

namespace nest {

/// Base of every scene-wide controller: one registered instance, reached through `Instance()`.
/// A second one destroys its own object on creation; a missing one is looked for in the loaded
/// scenes and otherwise made on a new object, with an information line.
///
/// A controller that has its own creation step overrides `Awake` without calling this one; it is
/// then registered only when `Instance()` is first read.
template <class T>
class Singleton : public Component {
public:
    static T& Instance() {
        Handle<T>& slot = Slot();
        if (slot) return *slot;
        App& app = App::Current();
        if (T* found = app.GetScenes().template FindObjectOfType<T>()) {
            slot = Handle<T>(found);
            return *found;
        }
        Scene* scene = app.GetScenes().Current();
        Object& object = (scene ? *scene : app.GetScenes().Persistent()).CreateObject(ShortTypeName<T>());
        T& created = object.AddComponent<T>();
        slot = Handle<T>(&created);
        LogInfo("[Singleton] Missing Instance. Adding {}", FullTypeName<T>());
        return created;
    }
    /// The registered instance without looking for or making one.
    static T* Registered() { return Slot().Get(); }

protected:
    void Awake() override {
        Handle<T>& slot = Slot();
        T* self = static_cast<T*>(this);
        if (!slot) slot = Handle<T>(self);
        // `Instance()` may have registered this one already, when it made it while a scene was being
        // built and its waking waited for the build to end.
        if (slot.Get() != self) {
            Destroy(GetObject());
            return;
        }
        Initialize();
    }
    virtual void Initialize() {}

private:
    static Handle<T>& Slot() { return App::Current().Static<SingletonSlot>().instance; }
    struct SingletonSlot {
        Handle<T> instance;
    };
};

}  // namespace nest
