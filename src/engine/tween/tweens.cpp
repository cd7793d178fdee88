/*
 * Builds tween nodes, keeps them alive and steps them in Update. The factory methods wrap a getter
 * and a setter on a target into a ValueTween, some with a shape that bends the way from start to
 * end, and pass it to Add, which returns a weak reference. While Update walks active_, new nodes
 * wait in added_ and join after ended ones are swept out. ForId and ForTarget search both lists
 * but skip nested nodes, which are reached through their sequence.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/data/log.h"
#include "engine/tween/callback_node.h"
#include "engine/tween/sequence_node.h"
#include "engine/ui/rect_transform.h"

namespace nest {

namespace {
constexpr std::size_t kDefaultTweens = 200, kDefaultSequences = 50;

/// A decaying swing for progress `e`: out towards +1, back past 0 by `elasticity`, and still at 1.
float Vibration(float e, int vibrato, float elasticity) {
    // With vibrato 10 and elasticity 0.5, e = 0.025 gives a sine of 1, faded by 0.975; e = 0.075
    // gives -1, halved to -0.5 and faded by 0.925 to about -0.46. A vibrato below 1 counts as one
    // full swing.
    float wave = std::sin(e * static_cast<float>(std::max(vibrato, 1)) * 2 * std::numbers::pi_v<float>);
    if (wave < 0) wave *= std::clamp(elasticity, 0.0f, 1.0f);
    return wave * (1 - e);
}

// Angles come back in the range the conversion yields, not as they were written: a z of 200
// degrees reads as -160.
glm::vec3 Euler(const glm::quat& rotation) {
    return glm::degrees(glm::eulerAngles(rotation));
}
glm::quat FromEuler(const glm::vec3& degrees) {
    return glm::quat(glm::radians(degrees));
}

/// The point at eased progress `e` along `points`, by distance; beyond the ends it runs on straight.
glm::vec3 AlongPath(const std::vector<glm::vec3>& points, float e, PathMode mode) {
    // Needs at least two points, or there is no segment to index below; Path passes the start plus
    // one or more.
    const std::size_t segments = points.size() - 1;
    std::vector<float> lengths(segments);
    float total = 0;
    for (std::size_t i = 0; i < segments; ++i) total += lengths[i] = glm::distance(points[i], points[i + 1]);
    float distance = e * total;
    // Uses up whole segments but stops at the last, so a distance past the total leaves u above 1.
    // With segments 3 and 1 long, e = 0.875 gives distance 3.5, so i = 1 with 0.5 left and u =
    // 0.5.
    std::size_t i = 0;
    while (i + 1 < segments && distance > lengths[i]) distance -= lengths[i++];
    // Coinciding points make a segment of length 0; taking its end avoids dividing by it.
    const float u = lengths[i] > 0 ? distance / lengths[i] : 1.0f;
    const glm::vec3& p1 = points[i];
    const glm::vec3& p2 = points[i + 1];
    if (mode == PathMode::Linear) return p1 + (p2 - p1) * u;
    const glm::vec3& p0 = i > 0 ? points[i - 1] : p1;
    const glm::vec3& p3 = i + 2 < points.size() ? points[i + 2] : p2;
    // Catmull-Rom: passes through every point with a matching slope on both sides.
    const float u2 = u * u, u3 = u2 * u;
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}
}  // namespace

Tweens::Tweens() {
    SetCapacity(kDefaultTweens, kDefaultSequences);
}

Tweens::~Tweens() = default;

void Tweens::SetCapacity(int tweens, int sequences) {
    // At least 1: a negative count would wrap to a huge size_t, and a zero could never grow by
    // doubling in Add.
    tweenCapacity_ = static_cast<std::size_t>(std::max(tweens, 1));
    sequenceCapacity_ = static_cast<std::size_t>(std::max(sequences, 1));
    active_.reserve(tweenCapacity_ + sequenceCapacity_);
}

// During a pass the node goes to added_, since a push into active_ could reallocate it under
// Update's loop. The count raised here comes down only in Update's sweep.
std::weak_ptr<detail::TweenNode> Tweens::Add(std::shared_ptr<detail::TweenNode> node, bool sequence) {
    std::size_t& count = sequence ? sequenceCount_ : tweenCount_;
    std::size_t& capacity = sequence ? sequenceCapacity_ : tweenCapacity_;
    // The limit is soft: with room for 200, the 201st tween logs a warning and doubles the room to
    // 400. Tweens and sequences share the one warning.
    if (++count > capacity) {
        if (!warnedCapacity_)
            LogWarning("Tweens: more than {} {} at once; growing", capacity,
                       sequence ? "sequences" : "tweens");
        warnedCapacity_ = true;
        capacity *= 2;
    }
    std::weak_ptr<detail::TweenNode> ref = node;
    (updating_ ? added_ : active_).push_back(std::move(node));
    return ref;
}

// The getter and setter keep the handle and look the object up on each call, rather than hold a
// reference that could dangle. The watch given to SetTarget lets Update drop the tween before
// stepping it once the object is gone, and lets ForTarget find it.
template <class T>
TweenRef Tweens::Value(Handle<Object> target, std::function<T(Object&)> get,
                       std::function<void(Object&, const T&)> set, T end, float duration,
                       typename detail::ValueTween<T>::Shape shape) {
    auto tween = std::make_shared<detail::ValueTween<T>>(
        [target, get = std::move(get)] { return get(target.Checked()); },
        [target, set = std::move(set)](const T& value) { set(target.Checked(), value); }, end,
        std::move(shape));
    tween->duration = std::max(0.0f, duration);
    tween->SetTarget(target.GetWatch());
    return TweenRef(Add(std::move(tween), false));
}

TweenRef Tweens::Move(Handle<Object> target, glm::vec3 to, float duration) {
    return Value<glm::vec3>(
        target, [](Object& o) { return o.GetTransform().Position(); },
        [](Object& o, const glm::vec3& v) { o.GetTransform().SetPosition(v); }, to, duration);
}

TweenRef Tweens::MoveX(Handle<Object> target, float to, float duration) {
    return Value<float>(
        target, [](Object& o) { return o.GetTransform().Position().x; },
        [](Object& o, const float& v) {
            // Reads the position anew for each write, so y and z keep what others gave them and a
            // MoveY can run alongside.
            glm::vec3 p = o.GetTransform().Position();
            p.x = v;
            o.GetTransform().SetPosition(p);
        },
        to, duration);
}

TweenRef Tweens::MoveY(Handle<Object> target, float to, float duration) {
    return Value<float>(
        target, [](Object& o) { return o.GetTransform().Position().y; },
        [](Object& o, const float& v) {
            glm::vec3 p = o.GetTransform().Position();
            p.y = v;
            o.GetTransform().SetPosition(p);
        },
        to, duration);
}

TweenRef Tweens::LocalMove(Handle<Object> target, glm::vec3 to, float duration) {
    return Value<glm::vec3>(
        target, [](Object& o) { return o.GetTransform().localPosition; },
        [](Object& o, const glm::vec3& v) { o.GetTransform().localPosition = v; }, to, duration);
}

TweenRef Tweens::LocalMoveX(Handle<Object> target, float to, float duration) {
    return Value<float>(
        target, [](Object& o) { return o.GetTransform().localPosition.x; },
        [](Object& o, const float& v) { o.GetTransform().localPosition.x = v; }, to, duration);
}

TweenRef Tweens::LocalMoveY(Handle<Object> target, float to, float duration) {
    return Value<float>(
        target, [](Object& o) { return o.GetTransform().localPosition.y; },
        [](Object& o, const float& v) { o.GetTransform().localPosition.y = v; }, to, duration);
}

TweenRef Tweens::Jump(Handle<Object> target, glm::vec3 to, float power, int jumps, float duration) {
    jumps = std::max(jumps, 1);
    return Value<glm::vec3>(
        target, [](Object& o) { return o.GetTransform().Position(); },
        [](Object& o, const glm::vec3& v) { o.GetTransform().SetPosition(v); }, to, duration,
        [power, jumps](const glm::vec3& start, const glm::vec3& end, float e) {
            glm::vec3 p = start + (end - start) * e;
            // The fraction of the current jump; 4 * phase * (1 - phase) is a parabola, 0 at
            // take-off and landing and 1 halfway. With 2 jumps and power 3, e = 0.25 gives phase
            // 0.5 and adds 3, while e = 0.5 gives phase 0, back on the line. Subtracting the floor
            // keeps phase from going negative when easing takes e below 0.
            float phase = e * static_cast<float>(jumps);
            phase -= std::floor(phase);
            p.y += power * 4 * phase * (1 - phase);
            return p;
        });
}

TweenRef Tweens::Path(Handle<Object> target, std::vector<glm::vec3> points, float duration, PathMode mode) {
    const bool empty = points.empty();
    const glm::vec3 last = empty ? glm::vec3(0) : points.back();
    TweenRef tween = Value<glm::vec3>(
        target, [](Object& o) { return o.GetTransform().Position(); },
        [](Object& o, const glm::vec3& v) { o.GetTransform().SetPosition(v); }, last, duration,
        [points = std::move(points), mode](const glm::vec3& start, const glm::vec3& end, float e) {
            if (points.empty()) return start;
            // A relative path ends at start + last point: every point moves with it.
            const glm::vec3 offset = end - points.back();
            // The offset is zero for an absolute path, whose end is its last point. For a relative
            // one from (5, 0, 0) with last point (2, 0, 0), the end is (7, 0, 0) and the offset
            // (5, 0, 0).
            std::vector<glm::vec3> route{start};
            for (const glm::vec3& p : points) route.push_back(p + offset);
            return AlongPath(route, e, mode);
        });
    // With no points the end is a zero offset from the start, so the target stays put instead of
    // going to the world origin.
    if (empty) tween.SetRelative();
    return tween;
}

TweenRef Tweens::Scale(Handle<Object> target, float to, float duration) {
    return Scale(target, glm::vec3(to), duration);
}

TweenRef Tweens::Scale(Handle<Object> target, glm::vec3 to, float duration) {
    return Value<glm::vec3>(
        target, [](Object& o) { return o.GetTransform().localScale; },
        [](Object& o, const glm::vec3& v) { o.GetTransform().localScale = v; }, to, duration);
}

TweenRef Tweens::ScaleX(Handle<Object> target, float to, float duration) {
    return Value<float>(
        target, [](Object& o) { return o.GetTransform().localScale.x; },
        [](Object& o, const float& v) { o.GetTransform().localScale.x = v; }, to, duration);
}

TweenRef Tweens::ScaleY(Handle<Object> target, float to, float duration) {
    return Value<float>(
        target, [](Object& o) { return o.GetTransform().localScale.y; },
        [](Object& o, const float& v) { o.GetTransform().localScale.y = v; }, to, duration);
}

TweenRef Tweens::Size(Handle<RectTransform> target, glm::vec2 to, float duration) {
    auto tween = std::make_shared<detail::ValueTween<glm::vec2>>(
        [target] { return target.Checked().sizeDelta; },
        [target](const glm::vec2& v) { target.Checked().sizeDelta = v; }, to);
    tween->duration = std::max(0.0f, duration);
    // Found by its object, as the other tweens of a target are; ends with either.
    if (RectTransform* rect = target.Get()) tween->SetTarget(rect->GetObject().GetWatch());
    tween->SetGuard(target.GetWatch());
    return TweenRef(Add(std::move(tween), false));
}

// Tweens the three angles as plain numbers, not the quaternion: from 0 to a z of 360 is a full
// turn, and the way is not shortened to the nearer side.
TweenRef Tweens::Rotate(Handle<Object> target, glm::vec3 euler, float duration) {
    return Value<glm::vec3>(
        target, [](Object& o) { return Euler(o.GetTransform().Rotation()); },
        [](Object& o, const glm::vec3& v) { o.GetTransform().SetRotation(FromEuler(v)); }, euler, duration);
}

TweenRef Tweens::LocalRotate(Handle<Object> target, glm::vec3 euler, float duration) {
    return Value<glm::vec3>(
        target, [](Object& o) { return Euler(o.GetTransform().localRotation); },
        [](Object& o, const glm::vec3& v) { o.GetTransform().localRotation = FromEuler(v); }, euler,
        duration);
}

namespace {
/// A punch returns to its start: a relative tween to no offset, shaped by the vibration.
detail::ValueTween<glm::vec3>::Shape PunchShape(glm::vec3 punch, int vibrato, float elasticity) {
    return [=](const glm::vec3& start, const glm::vec3&, float e) {
        return start + punch * Vibration(e, vibrato, elasticity);
    };
}
}  // namespace

TweenRef Tweens::PunchPosition(Handle<Object> target, glm::vec3 punch, float duration, int vibrato,
                               float elasticity) {
    // The zero end is an offset only because of SetRelative; as an absolute value it would leave
    // the target at the local origin when the punch ends.
    return Value<glm::vec3>(
               target, [](Object& o) { return o.GetTransform().localPosition; },
               [](Object& o, const glm::vec3& v) { o.GetTransform().localPosition = v; }, glm::vec3(0),
               duration, PunchShape(punch, vibrato, elasticity))
        .SetRelative();
}

TweenRef Tweens::PunchScale(Handle<Object> target, glm::vec3 punch, float duration, int vibrato,
                            float elasticity) {
    return Value<glm::vec3>(
               target, [](Object& o) { return o.GetTransform().localScale; },
               [](Object& o, const glm::vec3& v) { o.GetTransform().localScale = v; }, glm::vec3(0), duration,
               PunchShape(punch, vibrato, elasticity))
        .SetRelative();
}

TweenRef Tweens::PunchRotation(Handle<Object> target, glm::vec3 punch, float duration, int vibrato,
                               float elasticity) {
    return Value<glm::vec3>(
               target, [](Object& o) { return Euler(o.GetTransform().localRotation); },
               [](Object& o, const glm::vec3& v) { o.GetTransform().localRotation = FromEuler(v); },
               glm::vec3(0), duration, PunchShape(punch, vibrato, elasticity))
        .SetRelative();
}

TweenRef Tweens::DelayedCall(float seconds, std::function<void()> fn, bool unscaled) {
    auto call = std::make_shared<detail::CallbackNode>();
    call->duration = std::max(0.0f, seconds);
    call->unscaled = unscaled;
    // Without a function the node is still added and just waits out its time.
    if (fn) call->onComplete = std::make_shared<const std::function<void()>>(std::move(fn));
    return TweenRef(Add(std::move(call), false));
}

SequenceRef Tweens::Sequence() {
    return SequenceRef(Add(std::make_shared<detail::SequenceNode>(), true));
}

void Tweens::ForId(const TweenId& id, const std::function<void(detail::TweenNode&)>& fn) {
    // An unset id is refused, as it would otherwise match the nodes whose id is unset too.
    if (std::holds_alternative<std::monostate>(id)) return;
    // By index, holding each: a callback may add tweens, and so grow the lists.
    for (auto* list : {&active_, &added_})
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::shared_ptr<detail::TweenNode> node = (*list)[i];
            if (!node->Nested() && !node->Killed() && node->id == id) fn(*node);
        }
}

// KillTarget and RewindTarget come through here. A nested tween is passed over because the
// sequence holding it answers UsesTarget for it.
void Tweens::ForTarget(const Watch& owner, const std::function<void(detail::TweenNode&)>& fn) {
    for (auto* list : {&active_, &added_})
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::shared_ptr<detail::TweenNode> node = (*list)[i];
            if (!node->Nested() && !node->Killed() && node->UsesTarget(owner)) fn(*node);
        }
}

void Tweens::Kill(const TweenId& id) {
    ForId(id, [](detail::TweenNode& n) { n.Kill(false); });
}
void Tweens::Play(const TweenId& id) {
    ForId(id, [](detail::TweenNode& n) { n.Play(); });
}
void Tweens::Rewind(const TweenId& id) {
    ForId(id, [](detail::TweenNode& n) { n.Rewind(); });
}
void Tweens::Restart(const TweenId& id) {
    ForId(id, [](detail::TweenNode& n) { n.Restart(); });
}
void Tweens::Complete(const TweenId& id) {
    ForId(id, [](detail::TweenNode& n) { n.Complete(); });
}

void Tweens::Update(float dt, float unscaledDt) {
    updating_ = true;
    // Nothing joins active_ while this runs (new ones wait in added_), so the references hold.
    for (const auto& node : active_) {
        if (node->Nested() || node->Killed()) continue;
        // Comes before Step, whose getter and setter would otherwise reach for a dead target.
        if (!node->TargetsAlive()) {
            node->KillSilently();
            continue;
        }
        node->Step(node->unscaled ? unscaledDt : dt);
    }
    updating_ = false;
    // Drops nodes that were killed, joined a sequence or lost their target, even if it died later
    // in this same pass. The predicate also lowers the count that Add raised; std::erase_if calls
    // it once per element, so no node is counted down twice.
    std::erase_if(active_, [this](const auto& node) {
        if (!node->Nested() && !node->Killed() && node->TargetsAlive()) return false;
        --(node->IsSequence() ? sequenceCount_ : tweenCount_);
        return true;
    });
    for (auto& node : added_) active_.push_back(std::move(node));
    // The moves left null pointers behind, which ForId and Count would dereference.
    added_.clear();
}

// Differs from tweenCount_ and sequenceCount_, which still include nested and ended nodes until
// the next sweep.
std::size_t Tweens::Count() const {
    std::size_t count = 0;
    for (const auto* list : {&active_, &added_})
        for (const auto& node : *list)
            if (!node->Nested() && node->Active()) ++count;
    return count;
}

}  // namespace nest
