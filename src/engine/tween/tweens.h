#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/tween/sequence_ref.h"
#include "engine/tween/tween_ref.h"
#include "engine/tween/value_tween.h"

namespace nest {

class Object;
class RectTransform;

/// Where a path tween goes between its points.
enum class PathMode { Linear, Smooth };

/// Values the generic tween `Tweens::To` moves.
template <class T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, glm::vec2> ||
    std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4>;

/// Every tween, sequence and delayed call, stepped once a frame after the routines and timers.
///
/// A tween on an object ends with it, silently; `To` and `DelayedCall` get that from `SetTarget`.
/// One made while tweens are being stepped (in a callback) takes its first step in the next frame;
/// one made elsewhere takes it in this frame's update. A tween completes on its end value exactly,
/// the backward loop of a yoyo on its start value, and a zero-length one completes in its first
/// step, calling OnComplete once. Defaults: 0 delay, one loop, Ease::OutQuad, game time.
class Tweens {
public:
    Tweens();
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    /// Room kept for this many at once; past it the lists grow and one warning is logged.
    void SetCapacity(int tweens, int sequences);

    /// World position.
    TweenRef Move(Handle<Object> target, glm::vec3 to, float duration);
    TweenRef MoveX(Handle<Object> target, float to, float duration);
    TweenRef MoveY(Handle<Object> target, float to, float duration);
    TweenRef LocalMove(Handle<Object> target, glm::vec3 to, float duration);
    TweenRef LocalMoveX(Handle<Object> target, float to, float duration);
    TweenRef LocalMoveY(Handle<Object> target, float to, float duration);
    /// To a world point in `jumps` arcs rising `power` units on y.
    TweenRef Jump(Handle<Object> target, glm::vec3 to, float power, int jumps, float duration);
    /// Through world points, from where the target is; at an even speed in linear mode.
    TweenRef Path(Handle<Object> target, std::vector<glm::vec3> points, float duration,
                  PathMode mode = PathMode::Linear);
    /// Local scale.
    TweenRef Scale(Handle<Object> target, float to, float duration);
    TweenRef Scale(Handle<Object> target, glm::vec3 to, float duration);
    TweenRef ScaleX(Handle<Object> target, float to, float duration);
    TweenRef ScaleY(Handle<Object> target, float to, float duration);
    /// A UI rectangle's size delta.
    TweenRef Size(Handle<RectTransform> target, glm::vec2 to, float duration);
    /// Euler angles in degrees (z turns in the screen's plane), world or local.
    TweenRef Rotate(Handle<Object> target, glm::vec3 euler, float duration);
    TweenRef LocalRotate(Handle<Object> target, glm::vec3 euler, float duration);
    /// A vibration out along `punch` and back that dies away, `vibrato` times over the duration;
    /// `elasticity` (0 to 1) is how far it swings past the start the other way. Ends where it began.
    TweenRef PunchPosition(Handle<Object> target, glm::vec3 punch, float duration, int vibrato = 10,
                           float elasticity = 1);
    TweenRef PunchScale(Handle<Object> target, glm::vec3 punch, float duration, int vibrato = 10,
                        float elasticity = 1);
    /// Local Euler angles in degrees.
    TweenRef PunchRotation(Handle<Object> target, glm::vec3 punch, float duration, int vibrato = 10,
                           float elasticity = 1);

    /// Any value through a getter and a setter: fades, fills, colours, counters. The start value is
    /// read when the delay is over. Tie it to the owner of what the setter writes with `SetTarget`.
    template <TweenValue T>
    TweenRef To(std::type_identity_t<std::function<T()>> getter,
                std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        auto tween = std::make_shared<detail::ValueTween<T>>(
            std::move(getter), [set = std::move(setter)](const T& value) { set(value); }, end);
        tween->duration = std::max(0.0f, duration);
        return TweenRef(Add(std::move(tween), false));
    }
    /// Calls `fn` after `seconds` (in its first step when 0).
    TweenRef DelayedCall(float seconds, std::function<void()> fn, bool unscaled = false);
    SequenceRef Sequence();

    /// By id (top-level tweens and sequences).
    void Kill(const TweenId& id);
    void Play(const TweenId& id);
    void Rewind(const TweenId& id);
    void Restart(const TweenId& id);
    void Complete(const TweenId& id);
    /// Everything tied to `owner` (an object, a handle, a component), sequences holding a tween of it
    /// included.
    template <class Owner>
    void KillTarget(const Owner& owner, bool complete = false) {
        ForTarget(owner.GetWatch(), [complete](detail::TweenNode& n) { n.Kill(complete); });
    }
    template <class Owner>
    void RewindTarget(const Owner& owner) {
        ForTarget(owner.GetWatch(), [](detail::TweenNode& n) { n.Rewind(); });
    }

    /// Steps every tween by game time, or unscaled time for those that asked for it.
    void Update(float dt, float unscaledDt);
    /// Tweens and sequences not yet killed, completed or gone with their targets.
    std::size_t Count() const;

private:
    std::weak_ptr<detail::TweenNode> Add(std::shared_ptr<detail::TweenNode> node, bool sequence);
    template <class T>
    TweenRef Value(Handle<Object> target, std::function<T(Object&)> get,
                   std::function<void(Object&, const T&)> set, T end, float duration,
                   typename detail::ValueTween<T>::Shape shape = {});
    void ForId(const TweenId& id, const std::function<void(detail::TweenNode&)>& fn);
    void ForTarget(const Watch& owner, const std::function<void(detail::TweenNode&)>& fn);

    std::vector<std::shared_ptr<detail::TweenNode>> active_;
    std::vector<std::shared_ptr<detail::TweenNode>> added_;  // made during Update: they start next frame
    bool updating_ = false;
    std::size_t tweenCapacity_ = 0, sequenceCapacity_ = 0;
    std::size_t tweenCount_ = 0, sequenceCount_ = 0;
    bool warnedCapacity_ = false;
};

}  // namespace nest
