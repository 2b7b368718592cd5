#include "KivEvents/Event.h"

#include <algorithm>

#include "Engine/Tasks/Guarded.h"

namespace dizerod {

EventStopListener Event::Add(Callback callback, TaskCallback taskCallback) {
  listeners.push_back(std::make_shared<const Listener>(
      Listener{++currentToken, std::move(callback), std::move(taskCallback)}));
  return {self, currentToken};
}

// In both removals the list is whole again before a listener's captures are destroyed.
void Event::RemoveListener(std::uint32_t token) {
  const auto found = std::find_if(listeners.begin(), listeners.end(),
                                  [token](const auto& listener) { return listener->token == token; });
  if (found == listeners.end()) return;
  const auto removed = std::move(*found);
  listeners.erase(found);
}

void Event::RemoveAllListeners() {
  const auto removed = std::exchange(listeners, {});
}

void Event::Call(const CancellationToken& token) {
  Guarded([&] { CallAsync(token).Forget(); });
}

Task<> Event::CallAsync(const CancellationToken& token) {
  if (!isEnabled) return {};
  ++invokeCount;
  if (token.IsCanceled()) return {};

  // Copies, because a listener may destroy the event and whoever owns the token.
  const auto snapshot = listeners;
  const CancellationToken firingToken = token;  // NOLINT(performance-unnecessary-copy-initialization)
  std::vector<Task<>> tasks;
  for (const auto& listener : snapshot) {
    if (listener->callback) {
      listener->callback();
    } else {
      tasks.push_back(listener->taskCallback(firingToken));
    }
  }
  return WhenAll(std::move(tasks));
}

}  // namespace dizerod
