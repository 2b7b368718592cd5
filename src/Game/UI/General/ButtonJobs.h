/*
 * The scripts here drive buttons that they point to but don't own. The two on UIScreenBehaviour
 * add their listener once, in Initialize, whereas the tip ones add it on enable and drop it on
 * disable.
 */
#pragma once

#include "Game/UI/General/SimpleButton.h"
#include "KivUI/Screens/UIScreenBehaviour.h"

// Scripts that give a button a fixed job.
namespace dizerod {

// Leaves the screen that it is on.
class BackButton : public UIScreenBehaviour {
 public:
  explicit BackButton(SimpleButton& button) : button(&button) {}

 private:
  void Initialize() override;

  SimpleButton* button;
};

// Shows one of two icons, going by the audio manager's mute state rather than a copy of its own.
class SoundButton : public UIScreenBehaviour {
 public:
  SoundButton(SimpleButton& button, Node& soundIcon, Node& muteIcon)
      : button(&button), soundIcon(&soundIcon), muteIcon(&muteIcon) {}

 private:
  void Initialize() override;
  Task<> UpdateUI(CancellationToken token) override;

  SimpleButton* button;
  Node* soundIcon;
  Node* muteIcon;
};

class TipAlertButton : public Script {
 public:
  TipAlertButton(SimpleButton& button, std::string message) : button(&button), message(std::move(message)) {}

 private:
  void OnEnable() override;
  // Without this, each disable and enable would leave one more listener, and a tap would show the
  // tip several times.
  void OnDisable() override { buttonStopListener.Dispose(); }

  SimpleButton* button;
  std::string message;
  EventStopListener buttonStopListener;
};

class TipAlertNotImplementedYetButton : public TipAlertButton {
 public:
  explicit TipAlertNotImplementedYetButton(SimpleButton& button)
      : TipAlertButton(button, "Não implementado ainda!") {}
};

}  // namespace dizerod
