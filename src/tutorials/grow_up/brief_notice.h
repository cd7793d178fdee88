#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace nest {

/// A banner that pops in when its object shows and takes itself away a moment later, so that it
/// never stands over what the lesson says next.
class BriefNotice : public Component {
public:
    static constexpr float kShowSeconds = 2.5f;

    /// What pops in; the notice's own object is what goes away.
    Handle<Object> banner;

protected:
    void OnEnable() override;

private:
    static Routine<> HideLater(Handle<Object> object);
};

}  // namespace nest
