#pragma once

#include "engine/core/handle.h"

namespace nest {

class Object;

/// The fixed table of short animations of board pieces and buttons.
class AnimMgr {
public:
    enum class Anim {
        BoardPieceSelect = 0,
        ButtonSelect = 1,
        Bubble = 2,
        Scale = 3,
        SpawnPiece = 4,
        SpawnFromUpgrade = 5,
        GeneratorSpawn = 6,
        Generator = 7,
        UICollect = 8,
    };

    /// Plays `type` on `obj`, first rewinding every tween running on it when `rewind` is set.
    /// `scale`, `duration` and `delay` are used by `Scale` only.
    static void Animate(Handle<Object> obj, Anim type, bool rewind = true, float scale = 1.0f,
                        float duration = 0.1f, float delay = 0.0f);
    /// The counterpart of `Generator`: the generator is no longer shown as ready.
    static void StopGenerator(Handle<Object> obj);
};

}  // namespace nest
