#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <vector>

#include "Engine/Core/Service.h"
#include "Engine/Tasks/Task.h"

namespace dizerod {

using namespace std::chrono_literals;

// Where in a frame a wait can end, in their order.
enum class FramePoint { Beginning, Update, EndOfUpdate, LateUpdate, EndOfFrame };

class Scheduler : public Service<Scheduler> {
 public:
  // Calls `item` each time the point is reached, for as long as it answers true.
  void Poll(FramePoint point, std::function<bool()> item);
  // Runs `action` at the beginning of the next frame.
  void Post(std::function<void()> action) { posted.push_back(std::move(action)); }

  void Run(FramePoint point);
  // Drops every item, which cancels the waits, until nothing is left.
  void Drain();

 private:
  using Items = std::vector<std::function<bool()>>;

  void RunPosted();

  std::array<Items, 5> items;
  Items running;
  std::vector<std::function<void()>> posted;
};

// Each of these waits ends with OperationCanceled at the moment its token is cancelled.

// Until the point is next reached, which may be in this very frame.
Task<> WaitFor(FramePoint point, const CancellationToken& token = {});
// Until the point is reached in the next frame.
Task<> NextFrame(FramePoint point, const CancellationToken& token = {});
// Game time; ends at the update point of a later frame.
Task<> Delay(std::chrono::duration<double> time, const CancellationToken& token = {});
// Asks once per frame, at the update point, and fails with what the condition throws.
Task<> WaitWhile(std::function<bool()> condition, const CancellationToken& token = {});

}  // namespace dizerod
