/*
 * Ties a widget to the screen above it and runs its UpdateUI inside that screen's update runs,
 * which wait for it.
 */
#include "KivUI/Screens/UIScreenBehaviour.h"

#include "Engine/Core/Error.h"

namespace dizerod {

void UIScreenBehaviour::OnCreate() {
  screen = GetNode().GetInParents<UIScreen>();
  if (!screen) throw Error("Widget '{}' is not inside a screen", GetNode().name);
  StopOnDestroy(screen->UpdateScreenEvent().AddTaskListener([this](const CancellationToken& token) {
    return updateChecker.IsEmpty() || updateChecker.CheckUpdated() ? UpdateUI(token) : Task<>();
  }));
  // The run waits for the end of the update phase, so Initialize can still add its events first.
  CallUpdateScreen();
  Initialize();
}

void UIScreenBehaviour::AddEventToUpdateUI(IEvent& event) {
  screen->AddEventToUpdateScreen(event);
  updateChecker.AddEvent(event);
  CallUpdateScreen();
}

}  // namespace dizerod
