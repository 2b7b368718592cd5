#pragma once

#include "Game/UI/General/SimpleButton.h"
#include "KivUI/Screens/UIScreen.h"

namespace dizerod {

// Holds the one continue button that every screen shares.
class FeedbackScreen : public UIFullScreen<> {
 public:
  SimpleButton* continueButton = nullptr;

  // Shows the button until it is clicked. Overlapping waits share one click.
  Task<> WaitContinueClick(CancellationToken token);

 private:
  void OnCreate() override { continueButton->GetNode().SetActive(false); }
};

}  // namespace dizerod
