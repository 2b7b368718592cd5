/*
 * Keeps waits as polled items, one list per frame point. PollWhile ties an item to a
 * CompletionSource: Run asks the item at its point, and the waiter resumes inside that call once
 * the condition turns false. Dropping an item gives up its copy of the source, and when that was
 * the last copy of a pending one, a cancellation is posted for RunPosted.
 */
#include "Engine/Tasks/Scheduler.h"

#include <algorithm>

#include "Engine/Core/Clock.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Guarded.h"

namespace dizerod {
namespace {

template <class Condition>
Task<> PollWhile(FramePoint point, const CancellationToken& token, Condition condition) {
  const CompletionSource<> source;
  source.CancelOn(token);
  Scheduler::Current().Poll(point, [source, condition = std::move(condition)] {
    std::exception_ptr error;
    try {
      // A wait that its token has already cancelled does not ask its condition again.
      if (source.IsPending() && !condition()) source.TrySetResult();
    } catch (...) {
      error = std::current_exception();
    }
    // Out here, so that the waiter does not run inside a catch block.
    if (error) source.TrySetError(error);
    return source.IsPending();
  });
  return source.GetTask();
}

}  // namespace

void Scheduler::Poll(FramePoint point, std::function<bool()> item) {
  items[static_cast<size_t>(point)].push_back(std::move(item));
}

void Scheduler::Run(FramePoint point) {
  if (point == FramePoint::Beginning) RunPosted();

  // What is added meanwhile waits for the next time, behind the items that stay.
  Items& waiting = items[static_cast<size_t>(point)];
  // The list is swapped out because an item may resume a coroutine that calls Poll for the same
  // point, which would invalidate the iteration.
  running.swap(waiting);
  for (auto& item : running) {
    // Stays false if the item throws, so a failing item is dropped.
    bool stays = false;
    Guarded([&] { stays = item(); });
    if (!stays) item = nullptr;
  }
  std::erase_if(running, [](const auto& item) { return !item; });
  std::move(waiting.begin(), waiting.end(), std::back_inserter(running));
  waiting.clear();
  running.swap(waiting);
}

void Scheduler::RunPosted() {
  // Actions posted by these actions land in the emptied list and wait for the next call.
  for (const auto& action : std::exchange(posted, {})) Guarded(action);
}

void Scheduler::Drain() {
  const auto hasItems = [](const Items& waiting) { return !waiting.empty(); };
  while (!posted.empty() || std::any_of(items.begin(), items.end(), hasItems)) {
    // Clearing destroys the sources and so posts their cancellations. The waiters resumed by
    // RunPosted may start new waits, hence the loop.
    for (Items& waiting : items) waiting.clear();
    RunPosted();
  }
}

Task<> WaitFor(FramePoint point, const CancellationToken& token) {
  return PollWhile(point, token, [] { return false; });
}

Task<> NextFrame(FramePoint point, const CancellationToken& token) {
  return PollWhile(point, token,
                   [frame = Clock::Current().Frame()] { return Clock::Current().Frame() == frame; });
}

Task<> Delay(std::chrono::duration<double> time, const CancellationToken& token) {
  // Frame times are floats: without the slack, fifteen frames of 1/60 s could fall short of 250 ms.
  constexpr double kSlack = 1e-6;
  const Clock& clock = Clock::Current();
  return PollWhile(FramePoint::Update, token,
                   [&clock, frame = clock.Frame(), end = clock.Now() + time.count() - kSlack] {
                     // The frame check makes even a delay of zero last until a later frame.
                     return clock.Frame() == frame || clock.Now() < end;
                   });
}

Task<> WaitWhile(std::function<bool()> condition, const CancellationToken& token) {
  return PollWhile(FramePoint::Update, token, std::move(condition));
}

}  // namespace dizerod
