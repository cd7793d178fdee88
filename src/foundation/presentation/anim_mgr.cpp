/*
 * Turns an animation kind into tweens or an Animator flag on one object. It keeps no state of its
 * own: the app's tween system carries the motion on after the call returns. An empty handle is
 * ignored.
 */
#include "foundation/presentation/anim_mgr.h"

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/tween/animator.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"

namespace nest {

namespace {
// An object without an Animator is left as it is.
void SetReady(Object& obj, bool ready) {
    if (auto* animator = obj.GetComponent<Animator>()) animator->SetBool("isReady", ready);
}
}  // namespace

void AnimMgr::Animate(Handle<Object> obj, Anim type, bool rewind, float scale, float duration, float delay) {
    if (!obj) return;
    Tweens& tweens = App::Current().GetTweens();
    // Must come before the new tweens are made, so that it acts on the earlier ones only.
    if (rewind) tweens.RewindTarget(*obj);
    Transform& transform = obj->GetTransform();
    switch (type) {
        case Anim::BoardPieceSelect:
            transform.localScale = glm::vec3(1.0f);
            // Four yoyo loops run 1, 1.1, 1, 1.1, 1, so the piece ends at the scale set above,
            // after 0.8 s.
            tweens.Scale(obj, 1.1f, 0.2f).SetLoops(4, LoopType::Yoyo);
            break;
        case Anim::ButtonSelect:
            tweens.Scale(obj, 0.65f, 0.3f).SetEase(Ease::InBack).SetLoops(2, LoopType::Yoyo);
            break;
        // Starts no motion, though the rewind above has already run.
        case Anim::Bubble:
            break;
        case Anim::Scale:
            tweens.Scale(obj, scale, duration).SetDelay(delay);
            break;
        case Anim::SpawnPiece:
            // Both sequences start now: the first ends at 0.35 s, and the second waits until 0.5
            // s, so they do not fight over the scale. The squash out and back takes 0.3 s and the
            // settling 0.2 s, ending at 1.0 s.
            tweens.Sequence().Append(tweens.Scale(obj, 1.35f, 0.15f)).Append(tweens.Scale(obj, 1.0f, 0.2f));
            tweens.Sequence()
                .AppendInterval(0.5f)
                .Append(tweens.Scale(obj, glm::vec3(1.3f, 0.8f, 1.0f), 0.15f).SetLoops(2, LoopType::Yoyo))
                .Append(tweens.Scale(obj, 1.0f, 0.2f));
            break;
        case Anim::SpawnFromUpgrade:
            transform.localScale = glm::vec3(0.35f, 0.35f, 1.0f);
            tweens.Sequence().Append(tweens.Scale(obj, 1.25f, 0.15f)).Append(tweens.Scale(obj, 1.0f, 0.15f));
            break;
        case Anim::GeneratorSpawn:
            // Relative, so the hop starts from wherever the object stands; the second loop brings
            // it back down.
            tweens.LocalMove(obj, glm::vec3(0.0f, 0.2f, 0.0f), 0.15f)
                .SetRelative()
                .SetLoops(2, LoopType::Yoyo);
            tweens.PunchRotation(obj, glm::vec3(0.0f, 0.0f, 10.0f), 0.2f, 10, 1.0f);
            break;
        case Anim::Generator:
            SetReady(*obj, true);
            break;
        case Anim::UICollect:
            tweens.Scale(obj, 1.25f, 0.1f).SetEase(Ease::OutSine).SetLoops(2, LoopType::Yoyo);
            break;
    }
}

void AnimMgr::StopGenerator(Handle<Object> obj) {
    if (obj) SetReady(*obj, false);
}

}  // namespace nest
