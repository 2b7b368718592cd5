/*
 * Turns clicks and typed keys into changes of the controls' state and calls their callbacks. A
 * toggle keeps its state in the active flag of its mark, and exclusive toggles each hold the whole
 * group. A text input takes keys only while the Input service names it as the text focus, and
 * redraws its caret on each update.
 */
#include "Engine/UI/Controls.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Graphics/Text.h"
#include "Engine/Input/Input.h"

namespace dizerod {

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  if (onClick) onClick();
}

Toggle::Toggle(Node& mark) : mark(&mark) {
  mark.SetActive(false);
}

void Toggle::MakeExclusive(const std::vector<Toggle*>& toggles) {
  for (Toggle* toggle : toggles) toggle->group = toggles;
}

void Toggle::SetOn(bool isOn) {
  if (isOn == IsOn()) return;
  SetOnWithoutNotify(isOn);
  if (onValueChanged) onValueChanged(isOn);
}

void Toggle::SetOnWithoutNotify(bool isOn) {
  for (Toggle* other : group) {
    // The others are switched off first and do notify, even when this one does not. Their own
    // loops do nothing, because they are called with false.
    if (isOn && other != this) other->SetOn(false);
  }
  mark->SetActive(isOn);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
  // In a group this is always true, so a tap on the toggle that is on changes nothing.
  SetOn(!IsOn() || !group.empty());
}

// The width is remembered because ShowCaret overwrites the caret's size while all is selected.
TextInput::TextInput(Text& label, Node& caret) : label(&label), caret(&caret), caretWidth(caret.size.x) {
  caret.isHidden = true;
}

void TextInput::SetTextWithoutNotify(std::string value) {
  text = std::move(value);
  label->SetText(text);
}

bool TextInput::HasFocus() const {
  return Input::Current().textFocus.Get() == this;
}

void TextInput::OnPointerClick(const PointerEvent& /*event*/) {
  Input::Current().textFocus = *this;
  isAllSelected = true;
}

void TextInput::OnUpdate() {
  for (const char32_t key : DecodeUtf8(Input::Current().Typed())) {
    // Asked for each key, since Enter gives up the focus and the keys typed after it must be
    // ignored.
    if (HasFocus()) Edit(key);
  }
  ShowCaret();
}

void TextInput::OnDisable() {
  if (HasFocus()) Input::Current().textFocus = {};
}

void TextInput::Edit(char32_t key) {
  if (key == Input::kEnter) {
    Input::Current().textFocus = {};
    return;
  }
  // With "abc" selected, typing x gives "x" and a backspace gives an empty text. Editing goes by
  // code points, so a backspace does not split a UTF-8 sequence.
  std::u32string letters = std::exchange(isAllSelected, false) ? U"" : DecodeUtf8(text);
  if (key != Input::kBackspace) {
    letters += key;
  } else if (!letters.empty()) {
    letters.pop_back();
  }
  SetTextWithoutNotify(EncodeUtf8(letters));
  if (onValueChanged) onValueChanged(text);
}

// The caret doubles as the highlight of the selection.
void TextInput::ShowCaret() {
  // Without a selection the caret blinks: at 12.3 s it shows, at 12.7 s it is hidden.
  caret->isHidden = !HasFocus() || (!isAllSelected && std::fmod(Clock::Current().Now(), 1) > 0.6);
  if (caret->isHidden) return;
  const float textWidth = label->PreferredSize(text).x;
  caret->position.x = isAllSelected ? 0 : textWidth;
  // The selection of an empty text still shows, at the caret's own width.
  caret->size.x = isAllSelected ? std::max(textWidth, caretWidth) : caretWidth;
  caret->alpha = isAllSelected ? 0.3f : 1;
}

}  // namespace dizerod
