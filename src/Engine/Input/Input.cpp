/*
 * Turns the touches that the host queues into pointer and drag callbacks on scripts.
 * DeliverTouches takes the queue in order and passes each touch on to Begin, Move or End, which
 * share one Press per held finger. Begin chooses the nodes that the finger will speak to; Move and
 * End keep to that choice, wherever the finger goes. BeginFrame has to come first in a frame,
 * because Begin and End set flags in `frame`, which it replaces.
 */
#include "Engine/Input/Input.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Device.h"
#include "Engine/Graphics/Graphic.h"
#include "Engine/Scene/Scene.h"

namespace dizerod {
namespace {

// The key's press lives in `presses` under this number, so a finger of the host must not use it.
constexpr int kActionFinger = -1;

template <class Listener>
Node* NearestListening(Node* node) {
  // A null node falls straight through to null, so callers can pass on a missed hit unchecked.
  for (; node; node = node->Parent()) {
    for (const auto& script : node->Scripts()) {
      if (script->IsRunning() && dynamic_cast<Listener*>(script.get())) return node;
    }
  }
  return nullptr;
}

// Also reaches a node that was deactivated under the finger, so that it lets go.
template <class Listener>
void Send(const WeakRef<Node>& target, void (Listener::*callback)(const PointerEvent&),
          const PointerEvent& event) {
  // The target and its script count are looked up on each pass, since a callback may add scripts
  // or end the node's life.
  for (size_t i = 0; target.Get() && i < target.Get()->Scripts().size(); ++i) {
    Script* script = target.Get()->Scripts()[i].get();
    auto* listener = dynamic_cast<Listener*>(script);
    if (listener && script->IsEnabled()) Guarded([&] { (listener->*callback)(event); });
  }
}

Node* Hit(Node& node, const Node::Frame& parentFrame, Vec2 position) {
  if (!node.IsActiveInHierarchy() || node.isHidden) return nullptr;
  const Node::Frame frame = node.FrameIn(parentFrame);
  // Testing in the node's own space makes this hold for turned and scaled nodes. A node scaled to
  // nothing has no inverse and counts as missed.
  const bool isInside =
      frame.transform.IsInvertible() && frame.rect.Contains(frame.transform.Inverse().Apply(position));
  if (node.clipsChildren && !isInside) return nullptr;

  // Children come before their parent and the last child first, so where nodes overlap, the latest
  // in the tree wins.
  for (auto child = node.Children().rbegin(); child != node.Children().rend(); ++child) {
    if (Node* hit = Hit(**child, frame, position)) return hit;
  }
  if (!isInside) return nullptr;
  for (const auto& script : node.Scripts()) {
    const auto* graphic = dynamic_cast<const Graphic*>(script.get());
    if (graphic && graphic->receivesTouches && graphic->IsRunning()) return &node;
  }
  return nullptr;
}

bool IsOver(const WeakRef<Node>& pressed, Vec2 position) {
  // Compares listeners, not hit nodes: a finger on a label inside a button is still over the
  // button, as the climb from the label ends there.
  return pressed.Get() && NearestListening<IPointerListener>(Input::HitTest(position)) == pressed.Get();
}

}  // namespace

Node* Input::HitTest(Vec2 position) {
  return Hit(Scene::Current().Root(), {}, position);
}

void Input::CancelAllTouches() {
  // A Down still in the queue goes first, so that it can't start a press after the cancelling.
  queue.clear();
  for (const auto& [finger, press] : presses) Touch(TouchPhase::Cancel, finger, press.event.position);
}

void Input::HoldActionKey(bool isDown) {
  const Node* target = actionTarget.Get();
  // Without a held press this Cancel is ignored. Its position is not used either.
  if (!isDown) return Touch(TouchPhase::Cancel, kActionFinger, {});
  if (target && target->IsActiveInHierarchy())
    Touch(TouchPhase::Down, kActionFinger, target->WorldRect().Center());
}

void Input::DeliverTouches() {
  // Even the quickest tap lasts a frame, or a widget that is only polled would miss it. What the finger
  // does after it waits with it; the other fingers go on.
  std::vector<int> waiting;
  for (size_t next = 0; next < queue.size();) {
    const QueuedTouch touch = queue[next];
    const auto press = presses.find(touch.finger);
    const bool isHeld = press != presses.end();
    const bool isEnding = touch.phase == TouchPhase::Up || touch.phase == TouchPhase::Cancel;
    // If Down and Up of finger 0 both arrive in frame 7, the Up stays queued until frame 8. A
    // second Down behind it has to wait too, or the two would change places.
    if (std::find(waiting.begin(), waiting.end(), touch.finger) != waiting.end() ||
        (isHeld && isEnding && press->second.startFrame == Clock::Current().Frame())) {
      waiting.push_back(touch.finger);
      ++next;
      continue;
    }
    // Removed before any callback runs, as callbacks may queue more. `next` stays, because the
    // following touch has moved into its place.
    queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(next));

    if (touch.phase == TouchPhase::Down) {
      if (isHeld) End(touch.finger, true);
      Begin(touch);
    } else if (isHeld) {
      // An Up moves first, so that the last stretch is dragged and the click is judged at the
      // final position.
      if (touch.phase != TouchPhase::Cancel) Move(press->second, touch.position);
      if (isEnding) End(touch.finger, touch.phase == TouchPhase::Cancel);
    }
  }
}

void Input::Begin(const QueuedTouch& touch) {
  // A refused finger gets no Press, so its later moves and its end are ignored.
  if (!presses.empty() && !Device::Current().multiTouch) return;
  frame.wasPressed = true;
  Press& press = presses[touch.finger];
  press.event = {.finger = touch.finger, .position = touch.position, .pressPosition = touch.position};
  press.startFrame = Clock::Current().Frame();
  textFocus = {};

  // While input is off the press is still recorded, but with no nodes to call.
  Node* hit = isEnabled ? HitTest(touch.position) : nullptr;
  if (Node* dragged = NearestListening<IDragListener>(hit)) {
    press.dragged = *dragged;
    press.isDragging = dragged->Get<IDragListener>()->CatchesPress();
  }
  // `pressed` stays empty here, so this finger can't click anything.
  if (press.isDragging) return Send(press.dragged, &IDragListener::OnBeginDrag, press.event);
  if (Node* pressed = NearestListening<IPointerListener>(hit)) press.pressed = *pressed;
  Send(press.pressed, &IPointerListener::OnPointerDown, press.event);
}

void Input::Move(Press& press, Vec2 position) {
  PointerEvent& event = press.event;
  if (std::exchange(event.position, position) == position) return;

  if (!press.isDragging && press.dragged.Get()) {
    const bool takesPress = press.dragged.Get() != press.pressed.Get();
    // With a button inside a list, moving from (0, 0) to (12, 16) is exactly 20 and still a press;
    // (15, 20) is 25 and starts the list's drag.
    press.isDragging = !takesPress || glm::distance(position, event.pressPosition) > kDragThreshold;
    if (press.isDragging && takesPress) {
      // Emptying `pressed` keeps End from sending a second OnPointerUp.
      Send(std::exchange(press.pressed, {}), &IPointerListener::OnPointerUp, event);
      event.isEligibleForClick = false;
    }
    if (press.isDragging) Send(press.dragged, &IDragListener::OnBeginDrag, event);
  }
  if (press.isDragging) Send(press.dragged, &IDragListener::OnDrag, event);

  if (const bool isOver = IsOver(press.pressed, position); std::exchange(press.isOver, isOver) != isOver) {
    Send(press.pressed, isOver ? &IPointerListener::OnPointerEnter : &IPointerListener::OnPointerExit, event);
  }
}

void Input::End(int finger, bool isCanceled) {
  // Only for a held finger: extracting a missing one leaves nothing to read. The press leaves the
  // map before the callbacks run.
  Press press = std::move(presses.extract(finger).mapped());
  frame.wasReleased = true;
  press.event.isCanceled = isCanceled;
  Send(press.pressed, &IPointerListener::OnPointerUp, press.event);

  if (isCanceled) press.event.isEligibleForClick = false;
  if (press.event.isEligibleForClick && IsOver(press.pressed, press.event.position)) {
    Send(press.pressed, &IPointerListener::OnPointerClick, press.event);
  }
  if (press.isDragging) Send(press.dragged, &IDragListener::OnEndDrag, press.event);
}

}  // namespace dizerod
