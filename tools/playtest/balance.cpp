// Plays every level over many seeds, with either answer, and tells whether each is as hard as it should
// be: for a player who steers, for one who never touches the screen or only holds fire, and with each
// tier of the gloves.
// usage: balance [--seed FIRST] [--fps REFRESHES] [STAGE] | balance [--fps REFRESHES] --header

#include <cstdio>
#include <map>
#include <set>

#include <fmt/ranges.h>

#include "Game/Constants/LayoutLimits.h"
#include "Game/Gameplay/Bees/GameBee.h"
#include "Game/Gameplay/Bees/GameSadBee.h"
#include "Game/Helpers/StageHelper.h"
#include "Game/UI/Screens/Gameplay/GameplayScreen.h"
#include "Game/UI/Utils/Navigation.h"
#include "GameDriver.h"
#include "SceneSearch.h"

namespace dizerod {
namespace {

constexpr int kSeeds = 40;
// The players who do not steer, and the gloves, are tried with fewer.
constexpr int kSideSeeds = 20;
// In seconds of Clock::Current(). It ends a play that would otherwise go on for ever.
constexpr float kLongestPlay = 300;
// In percent. With 20 seeds one win is 5% and still passes, while two are 10% and do not.
constexpr int kMostIdleWins = 5;

struct Band {
  int minPercent;
  int maxPercent;
};

// Both ends are within the band. Over 40 seeds, hard allows 8 to 36 wins: 7 make 17% and 37 make
// 92%.
const std::map<std::string, Band> kBands{{Stages::Difficulty::Easy, {90, 100}},
                                         {Stages::Difficulty::Medium, {60, 100}},
                                         {Stages::Difficulty::Hard, {20, 90}}};

// Who holds the phone.
enum class Player { Steers, NeverTouches, OnlyHoldsFire };

using Keys = std::vector<std::string>;

// By keys, since every play has a game, and so a configuration, of its own.
struct Trial {
  std::string level;
  bool isCorrect = false;
  Keys equipment;
  Player player = Player::Steers;
};

// What is known of a level before it is played.
struct Plan {
  std::string level;
  std::string difficulty;
  Keys usual;
  std::vector<Keys> sensible;
  bool hasRare = false;
  bool hasSadBees = false;
};

struct Run {
  bool hasWon = false;
  // From the start of the stage until the play is over, messages on the way included.
  float seconds = 0;
  // All the materials that the win brought, rewards included.
  std::int64_t haul = 0;
  // The materials other than pollen caught in flight.
  int rare = 0;
  int sadBeesHealed = 0;
};

int StageId(const GameStageInfo& level) {
  return Provider::Instance().Repository().gameStage.GetStageId(level.chapterNumber, level.stageNumber);
}

int DifficultyIndex(const std::string& difficulty) {
  const auto& all = Stages::Difficulty::All;
  // The place in All serves as the rank. A difficulty that is not listed gets the length of All,
  // and so ranks above every listed one.
  return static_cast<int>(std::find(std::begin(all), std::end(all), difficulty) - std::begin(all));
}

std::int64_t MaterialsOwned() {
  std::int64_t total = 0;
  for (const MaterialInfo* material : Provider::Instance().Repository().material.GetAll())
    total += Provider::Instance().Inventory().GetAmount(*material);
  // This is what is owned, not what was gained. Play takes it as the haul of a win, which counts
  // on a new game starting without materials.
  return total;
}

// Up to the moment that the stage starts.
Ref<GameplaySimulation> Start(const GameDriver& driver, const Trial& trial) {
  Provider& provider = Provider::Instance();
  provider.OnboardingCache().SetEnabled(false);
  driver.ExpectScreen("LogoScreen");

  // Looked up anew in the game that is running now, since the trial carries only keys.
  const GameStageInfo& level = provider.Repository().gameStage.Get(trial.level);
  const int stageId = StageId(level);
  const auto& options = provider.Repository().GetSituation(stageId).talkOptions;
  // The first option with the wanted correctness is taken. If the situation has none, at() throws
  // once the index runs past the end.
  int option = 0;
  while (options.at(option).isCorrectChoice != trial.isCorrect) ++option;
  std::vector<const EquipmentInfo*> equipment;
  for (const std::string& key : trial.equipment)
    equipment.push_back(&provider.Repository().equipment.Get(key));
  const GameStageData data =
      *StageHelper::TryCreateGameStageData(stageId, option, level.difficulty, equipment);
  OpenScreen<GameplayScreen>(CancellationToken(), &data).Forget();
  driver.ExpectScreen("GameplayScreen");
  driver.Tap("playButton");
  const Ref<GameplaySimulation> simulation = Screens().GetTopScreen<GameplayScreen>()->simulation;
  driver.WaitUntil([&simulation] { return simulation->IsRunning(); }, "the stage to start");
  return simulation;
}

// Of the display that she plays on.
int refreshRate = 60;

Run Play(const Trial& trial, int seed) {
  // The same seed feeds the game and, below, the autopilot, so trials with equal seeds can be
  // compared.
  const GameDriver driver({.engine = {.seed = static_cast<std::uint64_t>(seed)}, .refreshRate = refreshRate});
  const Ref<GameplaySimulation> simulation = Start(driver, trial);
  Provider& provider = Provider::Instance();
  const int stageId = StageId(provider.Repository().gameStage.Get(trial.level));
  const auto style =
      trial.player == Player::OnlyHoldsFire ? Autopilot::Style::HoldFire : Autopilot::Style::Play;
  Autopilot autopilot(*simulation, static_cast<std::uint64_t>(seed), style);
  const double start = Clock::Current().Now();
  Run run;
  // A bee stays healed over many refreshes, and the set counts it once. The addresses only tell
  // the bees apart and are not followed, as a bee may be gone by the end.
  std::set<const void*> healed;
  while (simulation.IsAlive() && Clock::Current().Now() - start < kLongestPlay) {
    // The scores are running totals, so the sum starts again on each pass; adding up over passes
    // would count a catch many times. It is taken inside the loop because the simulation may not
    // outlive it, and the last pass leaves the final value.
    run.rare = 0;
    for (const auto& [key, score] : simulation->ScorePerMaterial())
      run.rare += key == Materials::Key::MaterialPolen ? 0 : score;
    for (IGameUpdatable* updatable : simulation->GetUpdatables()) {
      const auto* sadBee = dynamic_cast<GameSadBee*>(updatable);
      if (sadBee && sadBee->GetState() == GameSadBee::State::Healed) healed.insert(sadBee);
    }
    if (simulation->IsRunning()) {
      if (trial.player != Player::NeverTouches) autopilot.Step();
      driver.Step();
    } else {
      // The stage has stopped for a message or has ended. The fingers are lifted first, so that
      // none is still held down when the button is tapped.
      autopilot.LiftFingers();
      // Looks before tapping, because Tap gives up with an Error when the button does not come in
      // time. Until it shows, the game is just stepped.
      if (SceneSearch::Find("continueButton").empty()) {
        driver.Step();
      } else {
        driver.Tap("continueButton");
      }
    }
  }
  // Read from the player's cache, as the simulation may be gone by now.
  run.hasWon = provider.PlayerCache().GetStage(stageId).HasWon();
  run.seconds = static_cast<float>(Clock::Current().Now() - start);
  // A lost run brings 0, whatever was caught, and so pulls the mean haul down.
  run.haul = run.hasWon ? MaterialsOwned() : 0;
  run.sadBeesHealed = static_cast<int>(healed.size());
  return run;
}

struct Tally {
  int runs = 0;
  int wins = 0;
  float winSeconds = 0;
  double haul = 0;
  double rare = 0;
  double sadBeesHealed = 0;

  void Add(const Run& run) {
    ++runs;
    wins += run.hasWon ? 1 : 0;
    winSeconds += run.hasWon ? run.seconds : 0;
    haul += static_cast<double>(run.haul);
    rare += run.rare;
    sadBeesHealed += run.sadBeesHealed;
  }
  // Rounds down, so 37 wins of 40 are 92. The max keeps an empty tally from dividing by zero.
  int Percent() const { return 100 * wins / std::max(runs, 1); }
  // Over the won runs only. Without a win it is 0, which Report then also finds too short.
  float Seconds() const { return winSeconds / static_cast<float>(std::max(wins, 1)); }
  // Over all the runs, the lost ones included, unlike Seconds.
  double Mean(double sum) const { return sum / std::max(runs, 1); }
};

Tally PlayMany(const Trial& trial, int firstSeed, int seeds) {
  Tally tally;
  // From the same first seed, a shorter series is the beginning of a longer one: 20 seeds from 1
  // are the first half of 40.
  for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) tally.Add(Play(trial, seed));
  return tally;
}

// The equipment that levels grant, before `level` or on an easier difficulty of its stage; with
// `easyOnly`, only what the easy levels of the stages before it grant.
std::map<std::string, const EquipmentInfo*> Ownable(const GameStageInfo& level, bool easyOnly) {
  const ProviderRepository& repository = Provider::Instance().Repository();
  // By type of equipment. The pointers lead into the repository of the running game, so callers
  // copy the keys out while it lives.
  std::map<std::string, const EquipmentInfo*> best;
  for (const GameStageInfo* earlier : repository.gameStage.GetAll()) {
    const bool isBefore = earlier->stageNumber < level.stageNumber ||
                          (earlier->stageNumber == level.stageNumber &&
                           DifficultyIndex(earlier->difficulty) < DifficultyIndex(level.difficulty));
    // For the medium level of stage 2 this leaves all the levels of stage 1 and the easy one of
    // stage 2; with easyOnly, just the easy ones of stage 1.
    if (!isBefore || (easyOnly && (earlier->difficulty != Stages::Difficulty::Easy ||
                                   earlier->stageNumber == level.stageNumber)))
      continue;
    for (const RewardInfo& reward : earlier->correctTalkOptionRewards) {
      // Equipment is granted as a recipe, and what counts is the item made from it. The cast below
      // relies on this check.
      if (reward.item->Category() != Items::Category::Recipe) continue;
      const auto& equipment =
          repository.equipment.Get(static_cast<const RecipeInfo*>(reward.item)->resultItem->key);
      // A type seen for the first time gets a null entry here, which the next line fills at once,
      // so no null is left in the map. After that only a higher tier replaces what is held.
      const EquipmentInfo*& held = best[equipment.EquipmentType()];
      if (!held || held->tierInfo->number < equipment.tierInfo->number) held = &equipment;
    }
  }
  return best;
}

std::vector<std::string> RequiredTypes(const GameStageInfo& level) {
  std::vector<std::string> types;
  for (const EquipmentInfo* equipment : level.requiredEquipments) types.push_back(equipment->EquipmentType());
  return types;
}

// What a player who took the easy way has by then, in the order that she would choose it.
Keys Usual(const GameStageInfo& level) {
  namespace Type = Items::Equipments::Type;
  const auto ownable = Ownable(level, true);
  // What the level requires comes first, so it gets its slots before the preferred types are
  // considered.
  std::vector<std::string> types = RequiredTypes(level);
  for (const char* type : {Type::JetPack, Type::Shield, Type::Slingshot, Type::Helmet})
    types.emplace_back(type);
  std::set<std::string> taken;
  Keys equipment;
  for (const std::string& type : types) {
    const auto found = ownable.find(type);
    // A type can be both required and preferred, and the set lets it take only one slot. If the
    // shield is required, the order is shield, jetpack, slingshot, helmet. A type that she cannot
    // own yet is passed over, so slots may stay empty.
    if (found != ownable.end() && taken.insert(type).second &&
        equipment.size() < LayoutLimits::EquipmentSlots)
      equipment.push_back(found->second->key);
  }
  return equipment;
}

// Every way to fill the slots with the best of what she can own on first reaching the level.
std::vector<Keys> Sensible(const GameStageInfo& level) {
  const std::vector<std::string> required = RequiredTypes(level);
  Keys base;
  Keys others;
  for (const auto& [type, equipment] : Ownable(level, false)) {
    const bool isRequired = std::find(required.begin(), required.end(), type) != required.end();
    (isRequired ? base : others).push_back(equipment->key);
  }
  // The required equipment must fit into the slots, since this subtraction is unsigned. With fewer
  // others than free slots, all of them are taken.
  const size_t free = std::min(LayoutLimits::EquipmentSlots - base.size(), others.size());
  std::vector<Keys> sets;
  std::vector<bool> chosen(others.size(), false);
  // The chosen ones stand at the front, which is the last arrangement in sorted order, so
  // prev_permutation goes through all of them. Two of four give six sets: 1100, 1010, 1001, 0110,
  // 0101, 0011.
  std::fill(chosen.begin(), chosen.begin() + static_cast<std::ptrdiff_t>(free), true);
  // The body runs before the test, so with nothing left to choose the required equipment alone
  // still makes one set.
  do {
    Keys set = base;
    for (size_t i = 0; i < others.size(); ++i) {
      if (chosen[i]) set.push_back(others[i]);
    }
    sets.push_back(std::move(set));
  } while (std::prev_permutation(chosen.begin(), chosen.end()));
  return sets;
}

bool HasRare(const GameStageInfo& level) {
  std::vector<const GameProjectileInfo*> projectiles;
  for (const auto& entry : level.stageProjectileInfos) projectiles.push_back(entry.projectileInfo);
  for (const auto& entry : level.stageOneTimeProjectileInfos) projectiles.push_back(entry.projectileInfo);
  return std::any_of(projectiles.begin(), projectiles.end(), [](const GameProjectileInfo* projectile) {
    return projectile->isCollectable && projectile->materialKey != Materials::Key::MaterialPolen;
  });
}

std::vector<Plan> MakePlans(int onlyStage) {
  // The repository is there only while a game runs. The plans copy their strings out of it,
  // because this game closes on return and each play starts its own.
  GameDriver driver({});
  std::vector<Plan> plans;
  for (const GameStageInfo* level : Provider::Instance().Repository().gameStage.GetAll()) {
    // 0 stands for all the stages.
    if (onlyStage != 0 && level->stageNumber != onlyStage) continue;
    plans.push_back({level->key, level->difficulty, Usual(*level), Sensible(*level), HasRare(*level),
                     !level->sadBees.sadBeeInfos.empty()});
  }
  return plans;
}

std::string Names(const Keys& equipment) {
  return equipment.empty() ? "nothing" : fmt::format("{}", fmt::join(equipment, ", "));
}

// The worst of the players who do not steer, over every sensible equipment.
struct Idle {
  int percent = 0;
  std::string equipment;
};

// The trial comes by value, as its equipment is replaced for each set while the level, answer and
// player stay.
Idle PlayIdle(const Plan& plan, Trial trial, int firstSeed) {
  Idle worst;
  for (const Keys& equipment : plan.sensible) {
    trial.equipment = equipment;
    const int percent = PlayMany(trial, firstSeed, kSideSeeds).Percent();
    // The worst is the one that wins most often. Equal counts too, so that equipment is named even
    // when nobody wins at all; of several equals, the last is named.
    if (percent >= worst.percent) worst = {percent, Names(equipment)};
  }
  return worst;
}

// What a minute of hovering, or of flying flat out, costs her at the start of the first level.
float EnergyAMinute(const std::string& jetpack, bool isFlying) {
  constexpr int kUnderWay = 5;
  constexpr int kMeasured = 45;
  const GameDriver driver({.refreshRate = refreshRate});
  Trial trial{"1-1-easy", true};
  if (!jetpack.empty()) trial.equipment.push_back(jetpack);
  const Ref<GameplaySimulation> simulation = Start(driver, trial);
  Autopilot autopilot(*simulation, 1, Autopilot::Style::FlatOut);
  float before = 0;
  // Counted in frames of the game, of which a refresh of a slower display makes up several.
  const int underWay = kUnderWay * refreshRate / 60;
  // At 60 this is 45 refreshes, or 0.75 s, and at 120 it is 90. The division rounds down, so at 30
  // it is 22 after a start of 2.
  const int measured = kMeasured * refreshRate / 60;
  for (int refresh = 0; refresh < underWay + measured; ++refresh) {
    // Taken once the first refreshes are over, so that the start of the stage is not measured.
    if (refresh == underWay) before = simulation->Bee().Energy();
    // For hovering the autopilot is never stepped, so no touch is made.
    if (isFlying) autopilot.Step();
    driver.Step();
  }
  // Scales the loss up to a minute. At 60 the factor is 3600 / 45 = 80, so a loss of 1.5 makes
  // 120.
  return (before - simulation->Bee().Energy()) * (60.0f * static_cast<float>(refreshRate)) /
         static_cast<float>(measured);
}

// Flat out, with any jetpack or none, must tire her at least as much as hovering.
bool ReportEnergy() {
  Keys jetpacks{""};
  {
    // This game is only needed to read the repository, and the braces close it before
    // EnergyAMinute launches the next.
    const GameDriver driver({});
    for (const EquipmentInfo* equipment : Provider::Instance().Repository().equipment.GetAll()) {
      if (equipment->EquipmentType() == Items::Equipments::Type::JetPack) jetpacks.push_back(equipment->key);
    }
  }
  const float hovering = EnergyAMinute("", false);
  Keys flights;
  bool isFine = true;
  for (const std::string& jetpack : jetpacks) {
    const float flying = EnergyAMinute(jetpack, true);
    flights.push_back(fmt::format("{:.0f} ({})", flying, jetpack.empty() ? "no jetpack" : jetpack));
    // No early exit, so every jetpack gets its figure in the line even after one has failed.
    isFine &= flying >= hovering;
  }
  fmt::print("energy a minute: hovering {:.0f}; flying flat out {}{}\n", hovering, fmt::join(flights, ", "),
             isFine ? "" : "   OUT OF BAND");
  return isFine;
}

void PrintHeader() {
  std::string top =
      fmt::format("{:19}{:>11}  {:>9}", fmt::format("at {} fps", refreshRate), "steering", "no steer");
  std::string bottom =
      fmt::format("{:11} {:5}  {:>4} {:>6}  {:>4} {:>4}", "level", "answer", "wins", "time", "idle", "fire");
  // The widths match the rows that Report prints: 30 characters up to the time, 11 for the two
  // idle players and 15 for each tier. A change to one needs the same in the other.
  for (int tier = 0; tier <= 3; ++tier) {
    top += fmt::format("  {:^13}", fmt::format("gloves {}", tier));
    bottom += fmt::format("  {:>4} {:>4} {:>3}", "haul", "rare", "sad");
  }
  fmt::print("{}\n{}\n", top, bottom);
}

// Plays one level with one answer in all the ways, prints its row and returns whether it stayed
// within its bounds. Faults are gathered, not returned at the first, so the row names all of them.
bool Report(const Plan& plan, bool isCorrect, int firstSeed) {
  std::vector<std::string> faults;
  Trial trial{plan.level, isCorrect, plan.usual};
  const Tally played = PlayMany(trial, firstSeed, kSeeds);
  const Band band = kBands.at(plan.difficulty);
  if (played.Percent() < band.minPercent || played.Percent() > band.maxPercent) faults.emplace_back("wins");
  // The mean length of a won play has to lie from 40 to 120 seconds.
  if (played.Seconds() < 40 || played.Seconds() > 120) faults.emplace_back("seconds");

  trial.player = Player::NeverTouches;
  const Idle untouched = PlayIdle(plan, trial, firstSeed);
  trial.player = Player::OnlyHoldsFire;
  const Idle firing = PlayIdle(plan, trial, firstSeed);
  if (untouched.percent > kMostIdleWins) faults.push_back("never touching, with " + untouched.equipment);
  if (firing.percent > kMostIdleWins) faults.push_back("only holding fire, with " + firing.equipment);

  // The gloves take a slot, so every tier is tried beside the same other equipment.
  trial.player = Player::Steers;
  // Usual puts the least wanted last, so that is what makes room. It is dropped for tier 0 as
  // well, or the tiers would not differ by the gloves alone.
  if (trial.equipment.size() == LayoutLimits::EquipmentSlots) trial.equipment.pop_back();
  std::string gloves;
  Tally below;
  for (int tier = 0; tier <= 3; ++tier) {
    Trial gloved = trial;
    if (tier > 0) gloved.equipment.push_back(fmt::format("sharing-gloves-{}", tier));
    const Tally tally = PlayMany(gloved, firstSeed, kSideSeeds);
    gloves += fmt::format("  {:4.0f} {:4.1f} {:3.1f}", tally.Mean(tally.haul), tally.Mean(tally.rare),
                          tally.Mean(tally.sadBeesHealed));
    // Where a level has rare materials or sad bees, every tier, even none, has to get at least one
    // of them over its seeds.
    const bool isShort = (plan.hasRare && tally.rare == 0) || (plan.hasSadBees && tally.sadBeesHealed == 0);
    // Each tier is held against the one just below. The sums can be compared directly because all
    // the tiers play the same number of seeds. Rare sums of 30, 34 and 33 for tiers 1 to 3 would
    // fault tier 3.
    const bool isWorse = tier > 0 && (tally.haul < below.haul || tally.rare < below.rare ||
                                      tally.sadBeesHealed < below.sadBeesHealed);
    if (isShort || isWorse) faults.push_back(fmt::format("gloves {}", tier));
    below = tally;
  }

  fmt::print("{:11} {:5}  {:3}% {:4.0f} s  {:3}% {:3}%{}{}\n", plan.level, isCorrect ? "right" : "wrong",
             played.Percent(), played.Seconds(), untouched.percent, firing.percent, gloves,
             faults.empty() ? "" : fmt::format("   OUT OF BAND: {}", fmt::join(faults, "; ")));
  // A row takes many plays, so it is pushed out at once, even when the output goes to a file or a
  // pipe.
  std::fflush(stdout);
  return faults.empty();
}

}  // namespace
}  // namespace dizerod

int main(int argc, char** argv) {
  using namespace dizerod;
  try {
    int firstSeed = 1;
    int onlyStage = 0;
    for (int i = 1; i < argc; ++i) {
      // Arguments are taken in order and this one ends the program, so --fps has to stand before
      // it to show in the header.
      if (std::string(argv[i]) == "--header") {
        PrintHeader();
        return 0;
      }
      if (std::string(argv[i]) == "--fps" && i + 1 < argc) {
        refreshRate = std::stoi(argv[++i]);
      } else if (std::string(argv[i]) == "--seed" && i + 1 < argc) {
        firstSeed = std::stoi(argv[++i]);
      } else {
        // Anything else is read as the number of a stage. Text that is no number makes stoi throw,
        // which ends in the catch below with 1.
        onlyStage = std::stoi(argv[i]);
      }
    }
    // The energy is measured on the first level, so it is left out when a later stage is asked
    // for.
    bool isFine = onlyStage > 1 || ReportEnergy();
    for (const Plan& plan : MakePlans(onlyStage)) {
      // Report stands on the right of &=, so it runs for each level and answer even after a fault.
      // The exit code is 0 only if all were fine.
      for (const bool isCorrect : {true, false}) isFine &= Report(plan, isCorrect, firstSeed);
    }
    return isFine ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
