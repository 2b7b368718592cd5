/*
 * Passes an alert's text on to the tip screen of the Provider.
 */
#include "Game/UI/Utils/Navigation.h"

#include "Game/UI/Screens/Overlays/TipScreen.h"

namespace dizerod {

void ShowAlert(const std::string& message) {
  Provider::Instance().TipScreen().ShowAlertTip(message);
}

}  // namespace dizerod
