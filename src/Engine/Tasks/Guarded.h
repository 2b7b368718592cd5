#pragma once

#include <exception>

#include "Engine/Core/Log.h"
#include "Engine/Tasks/Cancellation.h"

namespace dizerod {

// Runs a callback of the game. Its failure is logged and does not stop the frame.
template <class Callback>
void Guarded(const Callback& callback) {
  try {
    callback();
  } catch (const OperationCanceled&) {
    return;
  } catch (const std::exception& error) {
    Log::Error(error.what());
  }
}

}  // namespace dizerod
