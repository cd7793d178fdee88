/*
 * Fills one queue of inactive copies per tag on waking, then serves each spawn by moving the front
 * copy to the back. The front is therefore an unused copy or, once all are out, the one handed out
 * longest ago.
 */
#include "foundation/presentation/object_pooler.h"

#include "engine/core/object.h"
#include "engine/data/log.h"

namespace nest {

void ObjectPooler::Awake() {
    for (Pool& pool : pools) {
        if (pool.tag.empty() || pool.size < 1 || !pool.prefab || poolDictionary_.contains(pool.tag)) {
            LogError(
                "Object pool \"{}\" on {} is invalid (empty or repeated tag, no template, or size {}); "
                "skipped",
                pool.tag, GetObject().Name(), pool.size);
            continue;
        }
        Object& parent = pool.parent ? *pool.parent : GetObject();
        auto& queue = poolDictionary_[pool.tag];
        for (int i = 0; i < pool.size; ++i) {
            Object& copy = pool.prefab.Instantiate(parent);
            copy.SetActive(false);
            queue.push_back({Handle<Object>(copy), false});
        }
    }
}

Handle<Object> ObjectPooler::SpawnFromPool(const std::string& tag, glm::vec3 position, glm::quat rotation) {
    auto it = poolDictionary_.find(tag);
    if (it == poolDictionary_.end() || it->second.empty()) return {};
    auto& queue = it->second;
    Copy copy = queue.front();
    queue.pop_front();
    Object* object = copy.object.Get();
    if (!object) return {};  // destroyed with its parent; the ring is one shorter
    // With size 2, the third spawn takes the first copy again, perhaps while it is still active.
    // Switching it off first makes the activation below a real restart.
    if (copy.handedOut) {
        object->SetActive(false);
        object->RenewHandles();
    }
    object->SetActive(true);
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetRotation(rotation);
    // Taken after any renewal, because the handle stored in the queue until now would read as
    // empty.
    Handle<Object> fresh(object);
    queue.push_back({fresh, true});
    return fresh;
}

}  // namespace nest
