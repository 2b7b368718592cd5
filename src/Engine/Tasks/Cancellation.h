#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "Engine/Core/Undoer.h"

namespace dizerod {

// How a task backs out. Nobody reports it as an error.
class OperationCanceled : public std::exception {
 public:
  const char* what() const noexcept override { return "The operation was canceled"; }
};

// The default token is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;
  static CancellationToken Canceled();

  bool CanBeCanceled() const noexcept { return state != nullptr; }
  bool IsCanceled() const noexcept;
  void ThrowIfCanceled() const;

  // Runs `callback` at the moment of cancellation, or now if that is past, unless the result was
  // disposed first. Callbacks run in the order of their registration.
  Undoer Register(std::function<void()> callback) const;

 private:
  friend class CancellationSource;
  struct State;

  std::shared_ptr<State> state;
};

// Dropping a source does not cancel its token, and a linked token stays linked while it is held.
class CancellationSource {
 public:
  // Linked to the given tokens: cancelled when either is.
  explicit CancellationSource(const CancellationToken& first = {}, const CancellationToken& second = {});

  const CancellationToken& Token() const { return token; }
  void Cancel() const;

 private:
  CancellationToken token;
};

}  // namespace dizerod
