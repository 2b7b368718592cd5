#pragma once

#include "KivUI/Screens/UIScreen.h"
#include "KivUI/UpdateCheckers.h"

namespace dizerod {

// A widget that binds, once, to the screen that it is created in, and refreshes with it.
class UIScreenBehaviour : public Script {
 protected:
  virtual void Initialize() {}
  // In every update run of the screen; after `AddEventToUpdateUI`, only when one of its events has fired.
  virtual Task<> UpdateUI(CancellationToken /*token*/) { return {}; }

  UIScreen& Screen() const { return *screen; }
  CancellationToken DismissCancellationToken() const { return screen->DismissCancellationToken(); }
  void AddEventToUpdateUI(IEvent& event);
  void CallUpdateScreen() const { screen->UpdateScreen(); }
  // For a listener on an event that may outlive the widget, as the screen's do.
  void StopOnDestroy(EventStopListener listener) { stopListeners.push_back(std::move(listener)); }

 private:
  void OnCreate() final;
  void OnDestroy() final { EventStopListenerExtensions::DisposeAll(stopListeners); }

  UIScreen* screen = nullptr;
  std::vector<EventStopListener> stopListeners;
  MultipleUpdateChecker updateChecker;
};

}  // namespace dizerod
