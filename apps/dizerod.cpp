/*
 * Starts the program with the player edition of the start scene.
 */
#include "Engine/Host/RunGame.h"
#include "Game/Layouts/StartScene.h"

int main() {
  using namespace dizerod;
  return RunGame([] { BuildStartScene(Edition::Player); });
}
