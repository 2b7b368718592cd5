#pragma once

#include <deque>
#include <map>
#include <string>

#include "Engine/Core/Service.h"
#include "Engine/Input/PointerListener.h"
#include "Engine/Scene/Ref.h"

namespace dizerod {

enum class TouchPhase { Down, Move, Up, Cancel };

class Input : public Service<Input> {
 public:
  // Stands for Backspace and Enter in typed text.
  static constexpr char kBackspace = '\b';
  static constexpr char kEnter = '\n';
  static constexpr float kDragThreshold = 20;

  // For the host. All of it takes effect in the next frame.

  void Touch(TouchPhase phase, int finger, Vec2 position) { queue.push_back({phase, finger, position}); }
  void CancelAllTouches();
  void PressBackKey() { pending.wasBackPressed = true; }
  void Type(std::string_view text) { pending.typed += text; }
  // A mouse cannot be two fingers, so a key holds a second one on `actionTarget`.
  void HoldActionKey(bool isDown);
  // While true, the host should offer a keyboard.
  bool WantsText() const { return textFocus.Get() != nullptr; }

  // For the game.

  // While off, no new press reaches a widget.
  bool isEnabled = true;
  WeakRef<Node> actionTarget;
  WeakRef<Script> textFocus;

  // In this frame, by any finger, anywhere.
  bool WasPointerPressed() const { return frame.wasPressed; }
  bool WasPointerReleased() const { return frame.wasReleased; }
  bool WasBackKeyPressed() const { return frame.wasBackPressed; }
  const std::string& Typed() const { return frame.typed; }

  // The node of the topmost graphic that receives touches at a point.
  static Node* HitTest(Vec2 position);

  // For the Engine.

  void BeginFrame() { frame = std::exchange(pending, {}); }
  void DeliverTouches();

 private:
  struct QueuedTouch {
    TouchPhase phase;
    int finger;
    Vec2 position;
  };

  struct Press {
    PointerEvent event;
    WeakRef<Node> pressed;
    WeakRef<Node> dragged;
    std::uint64_t startFrame = 0;
    bool isOver = true;
    bool isDragging = false;
  };

  struct FrameState {
    bool wasPressed = false;
    bool wasReleased = false;
    bool wasBackPressed = false;
    std::string typed;
  };

  void Begin(const QueuedTouch& touch);
  static void Move(Press& press, Vec2 position);
  void End(int finger, bool isCanceled);

  std::deque<QueuedTouch> queue;
  std::map<int, Press> presses;
  FrameState pending;
  FrameState frame;
};

}  // namespace dizerod
