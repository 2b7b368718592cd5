#pragma once

#include "Game/App/Provider.h"
#include "KivUI/Screens/ScreenManager.h"
#include "KivUtils/TaskHelpers.h"

// What screens, widgets and flows do all the time.
namespace dizerod {

inline ScreenManager& Screens() {
  return Provider::Instance().ScreenManager();
}

void ShowAlert(const std::string& message);

// Creates a screen and hands it the arguments of its `Setup`, if any.
template <class T, class... Args>
Task<Ref<T>> PrepareScreen(CancellationToken token, Args... setupArguments) {
  const Ref<T> screen = co_await Screens().CreateScreen<T>(token);
  Undoer discard([screen] { Screens().DiscardScreen(*screen); });
  if constexpr (sizeof...(Args) > 0) screen->Setup(setupArguments...);
  discard.Keep();
  co_return screen;
}

// Adds it on top of the main root. A cancelled token stops the waiting, not an addition under way.
template <class T, class... Args>
Task<Ref<T>> OpenScreen(CancellationToken token, Args... setupArguments) {
  const Ref<T> screen = co_await PrepareScreen<T>(token, setupArguments...);
  co_await AsyncTaskExtensions::Wait(Screens().AddTopScreen(*screen), token);
  co_return screen;
}

// Puts it in the place of `old`. If the player leaves `old` first, this is cancelled.
template <class T, class... Args>
Task<Ref<T>> ReplaceScreen(Ref<UIScreen> old, CancellationToken token, Args... setupArguments) {
  const Ref<T> screen = co_await PrepareScreen<T>(token, setupArguments...);
  co_await AsyncTaskExtensions::Wait(Screens().ChangeIfOnTop(*old, *screen), token);
  co_return screen;
}

}  // namespace dizerod
