// Plays levels over many seeds and tells whether each is as hard as it should be.
// usage: balance [STAGE]

#include <cstdio>

#include "Game/Helpers/StageHelper.h"
#include "Game/UI/Screens/Gameplay/GameplayScreen.h"
#include "Game/UI/Utils/Navigation.h"
#include "GameDriver.h"
#include "SceneSearch.h"

namespace dizerod {
namespace {

constexpr int kSeeds = 20;

// What a player has crafted by each stage, from the easy levels before it.
const std::vector<std::string> kEquipment[] = {{},
                                               {"jetpack-1"},
                                               {"jetpack-1", "helmet-1"},
                                               {"jetpack-1", "helmet-1", "slingshot-1"},
                                               {"jetpack-1", "shield-1", "slingshot-1"},
                                               {"jetpack-1", "shield-1", "slingshot-2"}};

struct Band {
  const char* difficulty;
  int minPercent;
  int maxPercent;
};

constexpr Band kBands[] = {{Stages::Difficulty::Easy, 90, 100},
                           {Stages::Difficulty::Medium, 60, 100},
                           {Stages::Difficulty::Hard, 25, 85}};

struct Outcome {
  bool hasWon = false;
  float seconds = 0;
};

// Odd seeds give the right answer, even ones a wrong one.
Outcome Play(int stageId, const char* difficulty, int seed, bool touches) {
  GameDriver driver({.engine = {.seed = static_cast<std::uint64_t>(seed)}});
  Provider& provider = Provider::Instance();
  provider.OnboardingCache().SetEnabled(false);
  driver.ExpectScreen("LogoScreen");

  const auto& options = provider.Repository().GetSituation(stageId).talkOptions;
  int option = 0;
  while (options.at(option).isCorrectChoice != (seed % 2 == 1)) ++option;
  std::vector<const EquipmentInfo*> equipment;
  for (const std::string& key : kEquipment[stageId - 1])
    equipment.push_back(&provider.Repository().equipment.Get(key));
  const GameStageData data = *StageHelper::TryCreateGameStageData(stageId, option, difficulty, equipment);
  OpenScreen<GameplayScreen>(CancellationToken(), &data).Forget();
  driver.ExpectScreen("GameplayScreen");
  driver.Tap("playButton");

  const Ref<GameplaySimulation> simulation = Screens().GetTopScreen<GameplayScreen>()->simulation;
  const double start = Clock::Current().Now();
  while (simulation.IsAlive()) {
    if (simulation->IsRunning() && touches) {
      driver.Fly();
    } else if (!SceneSearch::Find("continueButton").empty()) {
      driver.Tap("continueButton");
    } else {
      driver.Step(10);
    }
  }
  return {provider.PlayerCache().GetStage(stageId).HasWon(),
          static_cast<float>(Clock::Current().Now() - start)};
}

bool Report(int stageId, const Band& band) {
  int wins = 0;
  int idleWins = 0;
  float seconds = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    const Outcome outcome = Play(stageId, band.difficulty, seed, true);
    wins += outcome.hasWon ? 1 : 0;
    seconds += outcome.hasWon ? outcome.seconds : 0;
    idleWins += Play(stageId, band.difficulty, seed, false).hasWon ? 1 : 0;
  }
  const int percent = 100 * wins / kSeeds;
  seconds /= static_cast<float>(std::max(wins, 1));
  const bool isFine = percent >= band.minPercent && percent <= band.maxPercent && seconds >= 40 &&
                      seconds <= 120 && idleWins == 0;
  fmt::print("stage {} {:6}  wins {:3}%  in {:3.0f} s   without touching: {} wins{}\n", stageId,
             band.difficulty, percent, seconds, idleWins, isFine ? "" : "   OUT OF RANGE");
  return isFine;
}

}  // namespace
}  // namespace dizerod

int main(int argc, char** argv) {
  try {
    bool isFine = true;
    for (int stageId = 1; stageId <= static_cast<int>(std::size(dizerod::kEquipment)); ++stageId) {
      if (argc > 1 && std::stoi(argv[1]) != stageId) continue;
      for (const dizerod::Band& band : dizerod::kBands) isFine &= dizerod::Report(stageId, band);
    }
    return isFine ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
