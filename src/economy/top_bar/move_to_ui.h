#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "economy/top_bar/move_to_ui_callback.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class Image;
class Object;
class RectTransform;

/// A pooled icon that flies to a counter or a button when something is earned. Its landing handlers
/// run exactly once: when it lands, or at once when the pool hands it out again while it still flies.
/// A flight cut off by a scene change runs none of them (owed rewards are paid at the next start).
class MoveToUI : public Component {
public:
    using Callbacks = std::vector<std::shared_ptr<MoveToUICallback>>;

    /// The pool tag of flying icons.
    static constexpr const char* kPoolTag = "MoveToUI";

    Handle<Image> Icon;

    /// Bursts from `pos` (canvas point), then flies to `org`, shown again on arrival (wallet doobers).
    void Explode(Image& org, glm::vec3 pos, float time, Callbacks callbackInfos);
    /// Shrinks while it jumps from `startPos` to `endPos` (gift cards), sized like `orgImage` if given.
    void RewardSprite(const std::string& sprite, glm::vec3 startPos, glm::vec3 endPos, float time,
                      std::shared_ptr<MoveToUICallback> callbackInfo, Image* orgImage);
    /// A piece icon of 175 × 175 jumping to a target (task and shop rewards to the board).
    void BoardSprite(const std::string& sprite, glm::vec3 startPos, glm::vec3 endPos, float time,
                     std::shared_ptr<MoveToUICallback> callbackInfo);
    /// Lifts `org`'s picture off its place and jumps it to `pos` (age-up rewards to the to-board button).
    void Setup(Image& org, glm::vec3 pos, float time);

    /// Whether landing handlers are still to run.
    bool InFlight() const { return !pending_.empty(); }

protected:
    void OnEnable() override;

private:
    void Begin(Callbacks callbacks);
    /// Runs the landing handlers once; `deactivate` puts the icon back in its pool.
    void Land(bool deactivate);

    Callbacks pending_;
    Handle<Image> org_;
};

}  // namespace nest
