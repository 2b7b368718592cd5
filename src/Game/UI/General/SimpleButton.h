#pragma once

#include "Engine/Scene/Ref.h"
#include "KivEvents/Event.h"
#include "KivUI/ButtonAnimation.h"
#include "KivUI/Screens/UIScreen.h"

namespace dizerod {

class Image;
class SmartText;

// A tap is ignored while the listeners of the previous one still run, which is how one tap cannot
// start an action twice.
class SimpleButton : public ButtonAnimation {
 public:
  using ButtonAnimation::ButtonAnimation;

  bool interactable = true;
  bool hasClickSound = true;
  SmartText* text = nullptr;
  // Wired by the layout; it runs before the listeners.
  std::function<void()> onClick;

  IEvent& OnClick() { return onClickEvent; }
  bool HasText() const { return text != nullptr; }
  SmartText& Text() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnCreate() override;

 private:
  Task<> Click();

  Event onClickEvent;
  bool isClicking = false;
  // Where it was made: a tutorial may lift it above its screen for a while.
  WeakRef<UIScreen> screen;
};

// Takes its background and text colour from a configured style.
class SmartButton : public SimpleButton {
 public:
  SmartButton(Node& rootLayoutRect, Image& backgroundImage, std::string message, std::string buttonType);

  const std::string& Message() const { return message; }
  void SetMessage(std::string value);
  const std::string& ButtonType() const { return buttonType; }
  void SetButtonType(std::string value);

 private:
  void OnCreate() override {
    SimpleButton::OnCreate();
    Redraw();
  }
  void Redraw();

  Image* backgroundImage;
  std::string message;
  std::string buttonType;
};

}  // namespace dizerod
