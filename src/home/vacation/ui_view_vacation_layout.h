#pragma once

namespace nest {

class Object;
class UIViewVacation;
class VacationUIProgress;

/// Builds the album's Vacation tab under the UI root, closed, in the album's page: one cream card
/// with the vacation home's picture and name, its purchase count and the green "Visit" button.
UIViewVacation& BuildUIViewVacation(Object& uiRoot);
/// The purchase count of the tab's entry.
VacationUIProgress* VacationEntryProgress(UIViewVacation& view);

}  // namespace nest
