#pragma once

#include <deque>
#include <map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "board/grid/merge_pool_types.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"

namespace nest {

class Object;

/// The reusable display objects of pieces, one first-in first-out queue per `MergePoolTypes`.
/// Unlike the effect and UI pools these grow: an empty queue makes one more object.
class MergeObjectPool : public Component {
public:
    struct Pool {
        MergePoolTypes Type = MergePoolTypes::Piece;
        nest::Template Template;
        /// Objects made when the pool wakes.
        int Size = 0;
        /// Holds the copies; empty: the pool's own object.
        Handle<Object> Parent;
    };

    /// Set before the pool wakes; each type once.
    std::vector<Pool> Pools;

    /// The idle object at the head of the type's queue, activated and placed; null for a type
    /// without a pool. An empty queue grows by one first ("GROWING POOL" and the type).
    Object* SpawnFromPool(MergePoolTypes type, glm::vec3 position, glm::quat rotation = {1, 0, 0, 0});
    /// Puts an object, already deactivated by its owner, at the tail of its queue.
    void ReAddToPool(MergePoolTypes type, Object& obj);
    void GrowPool(MergePoolTypes type);
    const Pool* GetType(MergePoolTypes type) const;
    /// Idle objects of a type, for tests and the benchmark.
    int IdleCount(MergePoolTypes type) const;

protected:
    void Awake() override;

private:
    Object& Make(const Pool& pool);

    std::map<MergePoolTypes, std::deque<Handle<Object>>> poolDictionary_;
};

}  // namespace nest
