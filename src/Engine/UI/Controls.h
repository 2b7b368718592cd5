#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Input/PointerListener.h"
#include "Engine/Scene/Node.h"

// The plain controls. Each needs a graphic that receives touches on or under its node.
namespace dizerod {

class Text;

class Button : public Script, public IPointerListener {
 public:
  std::function<void()> onClick;

  void OnPointerClick(const PointerEvent& event) override;
};

class Toggle : public Script, public IPointerListener {
 public:
  // The mark is active while the toggle is on.
  explicit Toggle(Node& mark);

  std::function<void(bool isOn)> onValueChanged;

  // Switching one of them on switches the others off, and a tap cannot switch it off again.
  static void MakeExclusive(const std::vector<Toggle*>& toggles);

  bool IsOn() const { return mark->IsActive(); }
  void SetOn(bool isOn);
  void SetOnWithoutNotify(bool isOn);

  void OnPointerClick(const PointerEvent& event) override;

 private:
  Node* mark;
  std::vector<Toggle*> group;
};

// One line of typed text. A tap selects all of it, so that typing replaces it; Enter or a touch
// elsewhere ends the typing.
class TextInput : public Script, public IPointerListener {
 public:
  // The label is left-aligned; the caret is a child of it, anchored to its left.
  TextInput(Text& label, Node& caret);

  std::function<void(const std::string& text)> onValueChanged;

  const std::string& GetText() const { return text; }
  void SetTextWithoutNotify(std::string value);
  bool HasFocus() const;

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnUpdate() override;
  void OnDisable() override;
  void Edit(char32_t key);
  void ShowCaret();

  Text* label;
  Node* caret;
  float caretWidth;
  std::string text;
  bool isAllSelected = false;
};

}  // namespace dizerod
