/*
 * Carries a cancellation from a source to its tokens through one shared State, which holds the
 * flag and the callbacks still to run. Cancel raises the flag and then empties the map, while
 * Register adds an entry and returns the Undoer that takes it out again. A linked source is just
 * another callback registered with its parents.
 */
#include "Engine/Tasks/Cancellation.h"

#include <cstdint>
#include <map>
#include <vector>

namespace dizerod {

struct CancellationToken::State {
  bool isCanceled = false;
  std::uint64_t lastId = 0;
  std::map<std::uint64_t, std::function<void()>> callbacks;
  std::vector<Undoer> links;

  // Takes the state by value: a callback may drop every other owner of it.
  static void Cancel(std::shared_ptr<State> state) {
    // The flag goes up before any callback runs, so a nested Cancel returns here and a Register
    // from within a callback runs at once.
    if (!state || std::exchange(state->isCanceled, true)) return;
    while (!state->callbacks.empty()) state->callbacks.extract(state->callbacks.begin()).mapped()();
  }
};

CancellationToken CancellationToken::Canceled() {
  const CancellationSource source;
  source.Cancel();
  return source.Token();
}

bool CancellationToken::IsCanceled() const noexcept {
  return state && state->isCanceled;
}

void CancellationToken::ThrowIfCanceled() const {
  if (IsCanceled()) throw OperationCanceled();
}

Undoer CancellationToken::Register(std::function<void()> callback) const {
  if (!state) return {};
  if (state->isCanceled) {
    callback();
    return {};
  }
  // Ids only grow, so the map's order is the order of registration.
  const std::uint64_t id = ++state->lastId;
  state->callbacks.emplace(id, std::move(callback));
  // Extracted first, so that the map is whole again before the callback's captures are destroyed.
  return Undoer([state = state, id] { state->callbacks.extract(id); });
}

CancellationSource::CancellationSource(const CancellationToken& first, const CancellationToken& second) {
  using State = CancellationToken::State;
  token.state = std::make_shared<State>();
  for (const CancellationToken* parent : {&first, &second}) {
    if (!parent->CanBeCanceled()) continue;
    // Held weakly, so that a parent's callback does not keep a dropped linked token alive.
    token.state->links.push_back(
        parent->Register([state = std::weak_ptr(token.state)] { State::Cancel(state.lock()); }));
  }
}

void CancellationSource::Cancel() const {
  CancellationToken::State::Cancel(token.state);
}

}  // namespace dizerod
