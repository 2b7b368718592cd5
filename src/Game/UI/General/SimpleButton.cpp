#include "Game/UI/General/SimpleButton.h"

#include "Engine/Graphics/Image.h"
#include "Game/App/AudioManager.h"
#include "Game/App/Provider.h"
#include "Game/UI/General/SmartText.h"

namespace dizerod {

SmartText& SimpleButton::Text() const {
  if (!text) throw Error("Button '{}' has no Text", GetNode().name);
  return *text;
}

void SimpleButton::OnPointerDown(const PointerEvent& event) {
  if (interactable) ButtonAnimation::OnPointerDown(event);
}

void SimpleButton::OnPointerClick(const PointerEvent& /*event*/) {
  if (interactable && !isClicking && IsRunning()) Click().Forget();
}

Task<> SimpleButton::Click() {
  isClicking = true;
  const Undoer end([this] { isClicking = false; });
  if (hasClickSound) Provider::Instance().AudioManager().PlayClick();
  if (onClick) onClick();
  co_await onClickEvent.CallAsync();
}

SmartButton::SmartButton(Node& rootLayoutRect, Image& backgroundImage, std::string message,
                         std::string buttonType)
    : SimpleButton(&rootLayoutRect),
      backgroundImage(&backgroundImage),
      message(std::move(message)),
      buttonType(std::move(buttonType)) {}

void SmartButton::SetMessage(std::string value) {
  message = std::move(value);
  Redraw();
}

void SmartButton::SetButtonType(std::string value) {
  buttonType = std::move(value);
  Redraw();
}

void SmartButton::Redraw() {
  if (buttonType.find_first_not_of(" \t\n") != std::string::npos) {
    const ButtonTypeInfo& style = Provider::Instance().Repository().buttonType.Get(buttonType);
    backgroundImage->sprite = style.bgSprite;
    if (text) text->color = style.textColor;
  }
  if (text) text->SetText(message);
}

}  // namespace dizerod
