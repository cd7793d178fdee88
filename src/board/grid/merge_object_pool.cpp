/*
 * Hands out and takes back display objects through one queue of idle handles per type. Waking
 * fills the queues with inactive copies of each pool's template; spawning takes the head, and
 * returning puts an object at the tail. An object in use is in no queue, so its owner has to give
 * it back, already deactivated, before it can be used again.
 */
#include "board/grid/merge_object_pool.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/data/log.h"

namespace nest {

namespace {
const char* PoolName(MergePoolTypes type) {
    switch (type) {
        case MergePoolTypes::Piece:
            return "Piece";
        case MergePoolTypes::Generator:
            return "Generator";
        case MergePoolTypes::Locked:
            return "Locked";
        case MergePoolTypes::Treasure:
            return "Treasure";
        case MergePoolTypes::Booster:
            return "Booster";
    }
    return "Unknown";
}
}  // namespace

void MergeObjectPool::Awake() {
    for (Pool& pool : Pools) {
        // Stored in the pool itself, so copies made later by growth get the same parent.
        if (!pool.Parent) pool.Parent = GetObject();
        // Creates the queue even for a size of 0; spawning and returning recognise a type with a
        // pool by this entry.
        auto& queue = poolDictionary_[pool.Type];
        for (int i = 0; i < pool.Size; ++i) queue.push_back(Make(pool));
    }
}

Object& MergeObjectPool::Make(const Pool& pool) {
    Object& copy = pool.Template.Instantiate(pool.Parent ? *pool.Parent : GetObject());
    copy.SetActive(false);
    return copy;
}

const MergeObjectPool::Pool* MergeObjectPool::GetType(MergePoolTypes type) const {
    for (const Pool& pool : Pools)
        if (pool.Type == type) return &pool;
    return nullptr;
}

void MergeObjectPool::GrowPool(MergePoolTypes type) {
    const Pool* pool = GetType(type);
    if (!pool) return;
    LogInfo("GROWING POOL {}", PoolName(type));
    poolDictionary_[type].push_back(Make(*pool));
}

Object* MergeObjectPool::SpawnFromPool(MergePoolTypes type, glm::vec3 position, glm::quat rotation) {
    auto found = poolDictionary_.find(type);
    if (found == poolDictionary_.end()) return nullptr;
    auto& queue = found->second;
    while (!queue.empty() && !queue.front()) queue.pop_front();  // destroyed meanwhile
    // Growth appends to this same map entry, so the reference to the queue stays valid.
    if (queue.empty()) GrowPool(type);
    if (queue.empty()) return nullptr;
    Object* obj = queue.front().Get();
    queue.pop_front();
    obj->GetTransform().SetPosition(position);
    obj->GetTransform().SetRotation(rotation);
    obj->SetActive(true);
    return obj;
}

void MergeObjectPool::ReAddToPool(MergePoolTypes type, Object& obj) {
    auto found = poolDictionary_.find(type);
    if (found == poolDictionary_.end()) return;
    // Queued twice, one object would be handed to two pieces.
    for (const Handle<Object>& idle : found->second)
        if (idle.Get() == &obj) return;  // already idle
    found->second.push_back(obj);
}

// Handles of objects destroyed while idle are counted too until a spawn drops them from the head.
int MergeObjectPool::IdleCount(MergePoolTypes type) const {
    const auto found = poolDictionary_.find(type);
    return found == poolDictionary_.end() ? 0 : static_cast<int>(found->second.size());
}

}  // namespace nest
