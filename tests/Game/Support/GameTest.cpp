/*
 * Starts the real game on the fixture's own storage and sounds, and walks it to the title or into
 * a stage. Tests then continue from a known screen.
 */
#include "Game/Support/GameTest.h"

namespace dizerod {

GameTest::GameTest(Tutorial tutorial, Edition edition) {
  // The base fixture's engine has to go before GameDriver sets up its own from these settings.
  engine.reset();
  game.emplace(
      GameDriver::Settings{.engine = {.storage = storage, .audioDevice = sounds}, .edition = edition});
  if (tutorial == Tutorial::Off) Progress().OnboardingCache().SetEnabled(false);
  game->ExpectScreen("LogoScreen");
}

void GameTest::EnterStage(int stageNumber) {
  for (const std::string& target : Strings{"stage" + std::to_string(stageNumber), "Fácil", "option3",
                                           "option3", "talkContinueButton", "continueButton"}) {
    game->Tap(target);
  }
  if (Progress().EquipmentsCache().HasAny()) {
    game->Tap("CellView - 0");
    game->Tap("Confirmar");
  }
  game->ExpectScreen("GameplayScreen");
}

std::pair<int, int> GameTest::LiveNodesAndTasks() {
  game->Wait(6);
  return {Node::LiveCount(), LiveTaskCount()};
}

}  // namespace dizerod
