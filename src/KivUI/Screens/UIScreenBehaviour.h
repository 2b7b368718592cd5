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

 private:
  void OnCreate() final;
  void OnDestroy() final { updateListener.Dispose(); }

  UIScreen* screen = nullptr;
  EventStopListener updateListener;
  MultipleUpdateChecker updateChecker;
};

}  // namespace dizerod
