#pragma once

namespace nest {

class Scene;

/// The holiday bundle's pop-up, dressed for the holiday `holidayId` of the design data.
void BuildHolidayPopupPage(Scene& scene, int holidayId);
/// The shop opened on its holiday card, in spring.
void BuildHolidayShopPage(Scene& scene);
/// The home screen with the holiday button counting down, in winter.
void BuildHolidayHomeButtonPage(Scene& scene);

}  // namespace nest
