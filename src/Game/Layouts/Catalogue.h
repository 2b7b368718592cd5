#pragma once

#include "Game/Layouts/StartScene.h"

namespace dizerod {

class Node;

// Puts every screen and template of the game into the engine's catalogue.
void RegisterLayouts(Edition edition = Edition::Player);

// The areas that it is made of.
void RegisterItemLayouts();
void RegisterOverlayLayouts();
void RegisterMenuLayouts(Edition edition);
void RegisterDialogueLayouts();
void RegisterPopupLayouts();
void RegisterGameplayScreenLayout();
void RegisterDebuggerLayouts();

// The debugger screen and its opener.
void AddDebugger(Node& parent);

}  // namespace dizerod
