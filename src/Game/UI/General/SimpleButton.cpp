/*
 * Turns a pointer click into one run of the button's actions, and keeps two buttons of a screen
 * from both opening something. OnPointerClick filters the tap, then Click runs the sound, the
 * wired callback and the listeners in that order. The screen's `actingWidget` remembers which
 * button asked the screen manager for something. SmartButton adds a style and a message, both
 * applied by Redraw.
 */
#include "Game/UI/General/SimpleButton.h"

#include "Engine/Graphics/Image.h"
#include "Game/App/AudioManager.h"
#include "Game/App/Provider.h"
#include "Game/UI/General/SmartText.h"
#include "KivUI/Screens/ScreenManager.h"

namespace dizerod {

SmartText& SimpleButton::Text() const {
  if (!text) throw Error("Button '{}' has no Text", GetNode().name);
  return *text;
}

void SimpleButton::OnPointerDown(const PointerEvent& event) {
  if (interactable) ButtonAnimation::OnPointerDown(event);
}

void SimpleButton::OnPointerClick(const PointerEvent& /*event*/) {
  if (!interactable || isClicking || !IsRunning()) return;
  // Two fingers may release two buttons of a screen before the first one's screen is in. The button
  // that set it on its way keeps its own rule for a second tap.
  UIScreen* own = screen.Get();
  const ScreenManager& screens = Provider::Instance().ScreenManager();
  if (own && own->actingWidget && own->actingWidget->Get() != this) {
    // While the other button's request is being carried out, this tap is dropped; after that the
    // mark is stale and is cleared.
    if (screens.HasWorkUnderWay()) return;
    own->actingWidget.reset();
  }
  // Compared right after Click returns, so a request that a listener makes only after suspending
  // leaves no mark.
  const int requests = screens.RequestCount();
  Click().Forget();
  if (own && screens.RequestCount() != requests) own->actingWidget.emplace(*this);
}

void SimpleButton::OnCreate() {
  if (UIScreen* found = GetNode().GetInParents<UIScreen>()) screen = *found;
}

Task<> SimpleButton::Click() {
  isClicking = true;
  // Clears the flag even when a listener throws; otherwise the button would ignore every later
  // tap.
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
  // A blank type keeps the look that the layout gave, and the message is still set.
  if (buttonType.find_first_not_of(" \t\n") != std::string::npos) {
    const ButtonTypeInfo& style = Provider::Instance().Repository().buttonType.Get(buttonType);
    backgroundImage->sprite = style.bgSprite;
    if (text) text->color = style.textColor;
  }
  if (text) text->SetText(message);
}

}  // namespace dizerod
