/*
 * Gives a notice its short life: enabling it punches the banner's scale and starts a timer that
 * deactivates the whole object.
 */
#include "tutorials/grow_up/brief_notice.h"

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/tween/tweens.h"
#include "foundation/kit/theme.h"

namespace nest {

void BriefNotice::OnEnable() {
    const Theme::Motion& m = Theme::Get(GetApp()).motion;
    if (banner)
        GetApp().GetTweens().PunchScale(banner, {m.punchScale, m.punchScale, 0}, m.punchSeconds,
                                        static_cast<int>(m.punchVibrato), m.punchElasticity);
    StartRoutine(HideLater(Handle<Object>(&GetObject())));
}

// Static and holding a handle, so the wait needs no live component.
Routine<> BriefNotice::HideLater(Handle<Object> object) {
    co_await Seconds(kShowSeconds);
    if (object) object->SetActive(false);
}

}  // namespace nest
