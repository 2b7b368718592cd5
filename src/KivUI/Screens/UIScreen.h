#pragma once

#include <optional>
#include <vector>

#include "Engine/Scene/Node.h"
#include "Engine/Scene/Ref.h"
#include "KivEvents/Event.h"

namespace dizerod {

// The script on the root of every screen and popup. The ScreenManager creates and releases it, and its
// stack moves it through its life; it announces every step with an event.
class UIScreen : public Script {
 public:
  using RemoveFromTopRestorer = Undoer;

  virtual bool IsFullScreen() const = 0;
  bool IsPopupScreen() const { return !IsFullScreen(); }

  // A transition waits for the task listeners of the first four while it holds the manager's lock.
  IEvent& PresentEvent() { return presentEvent; }
  IEvent& FocusInEvent() { return focusInEvent; }
  IEvent& FocusOutEvent() { return focusOutEvent; }
  IEvent& DismissEvent() { return dismissEvent; }
  IEvent& PostDismissEvent() { return postDismissEvent; }
  IEvent& DrawScreenEvent() { return draw.event; }
  IEvent& PostDrawScreenEvent() { return draw.postEvent; }
  IEvent& UpdateScreenEvent() { return update.event; }
  IEvent& PostUpdateScreenEvent() { return update.postEvent; }

  bool IsPresented() const { return isPresented; }
  bool IsFocused() const { return isFocused; }
  bool IsDismissed() const { return isDismissed; }
  bool HasDrawOnce() const { return hasDrawOnce; }
  bool IsRemoveFromTopEnabled() const { return isRemoveFromTopEnabled; }

  CancellationToken DismissCancellationToken() const { return dismissSource.Token(); }
  CancellationToken DrawScreenCancellationToken() const { return draw.source.Token(); }
  CancellationToken UpdateScreenCancellationToken() const { return update.source.Token(); }

  // Starts a draw run and a forced update run.
  void DrawScreen(const CancellationToken& token = {});
  // All the requests of one frame lead to one run, at the end of its update phase.
  void UpdateScreen();
  void AddEventToUpdateScreen(IEvent& event);
  Task<> WaitDismiss(const CancellationToken& token);

  // Keeps the back key and back buttons from removing this screen.
  RemoveFromTopRestorer DisableRemoveFromTop();
  void EnableRemoveFromTop() { isRemoveFromTopEnabled = true; }

  // One touch, one action: the widget whose tap has set this screen on its way elsewhere, until the
  // screen loses its focus. While the manager still has work under way, the screen's other buttons
  // ignore taps. It is held weakly, so that a widget made later where a destroyed one was is not taken
  // for it, and waits as the others do.
  std::optional<WeakRef<const Script>> actingWidget;

  // The rest is for the manager and its stacks.

  Node* rootTransform = nullptr;

  Task<> Initialize(const CancellationToken& token) { return OnInitialize(token); }
  void Finish();
  Task<> SetStateToPresent(const CancellationToken& token);
  Task<> SetStateToFocusIn(const CancellationToken& token);
  Task<> SetStateToFocusOut(const CancellationToken& token);
  Task<> SetStateToDismiss(CancellationToken token);
  void ForceCallDismiss() { dismissEvent.Call(); }
  void ForceUpdateScreen(const CancellationToken& token);

 protected:
  // Once, before the screen is on any stack.
  virtual Task<> OnInitialize(CancellationToken /*token*/) { return {}; }
  virtual void OnFinalize() {}
  virtual Task<> OnDrawScreen(CancellationToken /*token*/) { return {}; }
  virtual Task<> OnUpdateScreen(CancellationToken /*token*/) { return {}; }

 private:
  // A new run cancels the token of one that is still going.
  struct Run {
    Event event;
    Event postEvent;
    CancellationSource source;
    bool isGoing = false;
  };

  Task<> StartRun(Run* run, Task<> (UIScreen::*step)(CancellationToken), CancellationToken token);
  Task<> UpdateAtEndOfUpdate();

  Event presentEvent;
  Event focusInEvent;
  Event focusOutEvent;
  Event dismissEvent;
  Event postDismissEvent;
  Run draw;
  Run update;
  std::vector<EventStopListener> updateScreenStopListeners;
  CancellationSource dismissSource;
  bool isPresented = false;
  bool isFocused = false;
  bool isDismissed = false;
  bool isFinished = false;
  bool hasDrawOnce = false;
  bool hasScheduledUpdateScreen = false;
  bool isRemoveFromTopEnabled = true;
};

// A screen of either kind that answers with a value.
template <class Kind, class T>
class UIScreenWithResult : public Kind {
 public:
  // Does not close the screen.
  void SetResult(T value) { result = std::move(value); }

  // Once the screen has been dismissed. Without an answer, or if that is past, it is cancelled.
  Task<T> WaitResult(CancellationToken token) {
    if (this->IsDismissed()) throw OperationCanceled();
    co_await this->PostDismissEvent().Wait(token);
    if (!result) throw OperationCanceled();
    co_return *result;
  }

 private:
  std::optional<T> result;
};

// Takes the whole stack for itself. With a T, it answers with a value.
template <class T = void>
class UIFullScreen : public UIScreenWithResult<UIFullScreen<void>, T> {};

template <>
class UIFullScreen<void> : public UIScreen {
 public:
  bool IsFullScreen() const override { return true; }
};

// Shows over the screen below it. With a T, it answers with a value.
template <class T = void>
class UIPopupScreen : public UIScreenWithResult<UIPopupScreen<void>, T> {};

template <>
class UIPopupScreen<void> : public UIScreen {
 public:
  bool IsFullScreen() const override { return false; }
};

}  // namespace dizerod
