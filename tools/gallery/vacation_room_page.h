#pragma once

namespace nest {

class Scene;

/// The vacation home's room seen by its camera, shabby (`finished` false) or with every upgrade
/// bought in its base look.
void BuildVacationRoomPage(Scene& scene, bool finished);
/// Page `page` of the props the vacation home uses, eight to a page.
void BuildVacationPropsPage(Scene& scene, int page);

}  // namespace nest
