/*
 * Registers the game's layouts area by area in one call; the edition matters only to the menu
 * layouts.
 */
#include "Game/Layouts/Catalogue.h"

#include "Game/Layouts/Stage/StageLayouts.h"

namespace dizerod {

void RegisterLayouts(Edition edition) {
  RegisterItemLayouts();
  RegisterOverlayLayouts();
  RegisterMenuLayouts(edition);
  RegisterDialogueLayouts();
  RegisterPopupLayouts();
  RegisterStageLayouts();
  RegisterGameplayScreenLayout();
  RegisterDebuggerLayouts();
}

}  // namespace dizerod
