#pragma once

#include "Game/UI/Utils/Navigation.h"
#include "GameDriver.h"
#include "SceneSearch.h"
#include "Support/EngineTest.h"

namespace dizerod {

// The real game on its shipped configuration, at the title.
class GameTest : public EngineTest {
 protected:
  enum class Tutorial { Off, On };

  explicit GameTest(Tutorial tutorial = Tutorial::Off, Edition edition = Edition::Player);
  ~GameTest() override { game.reset(); }

  static Provider& Progress() { return Provider::Instance(); }
  static std::string Saved(const std::string& entry) { return Preferences::Current().GetString(entry); }

  // From the map to the briefing, with the third answer and the first cell's equipment, if any.
  void EnterStage(int stageNumber);
  // Once everything has settled.
  std::pair<int, int> LiveNodesAndTasks();

  std::optional<GameDriver> game;
};

}  // namespace dizerod
