/*
 * Runs the game by feeding touches, keys and text to the engine's input and then stepping display
 * refreshes. Whatever passes time here ends in Step, which turns a device failure into an Error
 * and, with a recorder, holds the game to real time. Waiting is polling: a condition is tested,
 * the game is stepped, and so on until patience runs out. The engine, its stepper and the refresh
 * count belong together and are replaced together on a relaunch, while the random generator runs
 * on.
 */
#include "GameDriver.h"

#include <set>

#include "Engine/UI/ScrollArea.h"
#include "Game/UI/Flows/ProviderFlow.h"
#include "Game/UI/Screens/Gameplay/GameplayScreen.h"
#include "Game/UI/Utils/Navigation.h"
#include "SceneSearch.h"

namespace dizerod {
namespace {

constexpr float kPatienceSeconds = 20;

// With one of everything that flies by caught, and every sad bee healed.
std::vector<RewardData> MostRewards(const GameStageInfo& level, bool isCorrectTalkOption) {
  std::set<std::string> materials;
  for (const auto& entry : level.stageProjectileInfos) materials.insert(entry.projectileInfo->materialKey);
  for (const auto& entry : level.stageOneTimeProjectileInfos)
    materials.insert(entry.projectileInfo->materialKey);
  materials.erase("");

  std::vector<RewardData> rewards;
  for (const std::string& key : materials) rewards.push_back({Items::Category::Material, key, 1});
  // A gift of a material that is already in the list as caught is left out. The stage rewards
  // below are added without this check, so a key can still come twice.
  for (const RewardInfo& gift : level.sadBees.helpSadBeeRewards) {
    if (!materials.contains(gift.item->key)) rewards.push_back(gift.ToData());
  }
  for (const RewardInfo& reward : level.GetRewardInfos(isCorrectTalkOption))
    rewards.push_back(reward.ToData());
  return rewards;
}

}  // namespace

// The parameter has been moved from by the time the seed is read, hence this->settings. It works
// because the member settings is declared before random, and so is set first.
GameDriver::GameDriver(Settings settings)
    : settings(std::move(settings)), random(this->settings.engine.seed) {
  Relaunch();
}

void GameDriver::Relaunch() {
  // Destroys the old engine before the new one is built; the assignment alone would have both
  // alive for a moment.
  engine.reset();
  engine = std::make_unique<Engine>(settings.engine);
  engine->Resize(settings.outputSize);
  engine->device.safeInsets = settings.safeInsets;
  stepper = std::make_unique<FrameStepper>(*engine);
  refreshes = 0;
  BuildStartScene(settings.edition);
}

int GameDriver::Refreshes(float seconds) const {
  return static_cast<int>(std::lround(seconds * static_cast<float>(settings.refreshRate)));
}

void GameDriver::Step(int count) const {
  for (int i = 0; i < count; ++i) {
    // The time is worked out from the count, not summed up, so rounding errors do not pile up: at
    // 60, refresh 90 is at 1.5 s.
    stepper->Refresh(++refreshes / static_cast<double>(settings.refreshRate));
    // As the window and the page end.
    if (engine->device.failure) throw Error("{}", *engine->device.failure);
    if (!settings.sound) continue;
    settings.sound->EndFrame(settings.refreshRate);
    // The exchange stores the new name while comparing the old one, so a screen is noted once when
    // it comes up, not on every refresh.
    if (const std::string top = TopScreenName(); top != std::exchange(topScreen, top))
      settings.sound->Note("screen " + top);
  }
}

void GameDriver::Wait(float seconds) const {
  Step(Refreshes(seconds));
}

void GameDriver::WaitUntil(const std::function<bool()>& condition, const std::string& what) const {
  for (int refresh = 0; !condition(); ++refresh) {
    // Patience is counted in refreshes, not in real time: at 60 it is 1200 steps. The condition is
    // tested before the first step and once more after the last.
    if (refresh == Refreshes(kPatienceSeconds))
      throw Error("gave up waiting for {}, on {}", what, TopScreenName());
    Step();
  }
}

void GameDriver::Touch(TouchPhase phase, Vec2 position) const {
  engine->input.Touch(phase, 0, position);
  Step();
}

void GameDriver::Tap(const std::string& target) const {
  std::optional<Vec2> place;
  const auto holdsStill = [&] {
    // Takes the centre from the previous poll and clears it, so a poll that finds nothing tappable
    // starts the wait afresh. It takes two polls in a row, less than 1 unit apart, to pass.
    const std::optional<Vec2> before = std::exchange(place, std::nullopt);
    const std::vector<Node*> nodes = SceneSearch::Find(target);
    const auto tappable =
        std::find_if(nodes.begin(), nodes.end(), [](Node* node) { return SceneSearch::IsTappable(*node); });
    if (tappable != nodes.end()) {
      place = (*tappable)->WorldRect().Center();
    } else if (!nodes.empty()) {
      // Scrolling steps the game by itself, 24 refreshes a drag, and these do not count against
      // the patience of WaitUntil.
      ScrollTowards(*nodes.front());
    }
    return before && place && glm::distance(*before, *place) < 1;
  };
  WaitUntil(holdsStill, fmt::format("'{}' to be tappable", target));
  CheckTexts();
  Touch(TouchPhase::Down, *place);
  Touch(TouchPhase::Up, *place);
}

// A drag that pauses before the finger lifts, so that nothing coasts.
void GameDriver::ScrollTowards(const Node& node) const {
  const auto* area = node.GetInParents<ScrollArea>();
  if (!area || area->GetNode().WorldRect().Contains(node.WorldRect().Center())) return;
  const Vec2 grip = area->GetNode().WorldRect().Center();
  // The finger moves towards larger y for a node whose y is smaller than the grip's, pulling the
  // content along. One drag covers 330 units; Tap's polling repeats it for nodes further off.
  const Vec2 direction{0, node.WorldPosition().y < grip.y ? 1 : -1};
  Touch(TouchPhase::Down, grip);
  Touch(TouchPhase::Move, grip + direction * 30.0f);
  Touch(TouchPhase::Move, grip + direction * 330.0f);
  Step(20);
  Touch(TouchPhase::Up, grip + direction * 330.0f);
}

void GameDriver::Back() const {
  engine->input.PressBackKey();
  Wait(0.5f);
}

void GameDriver::Type(const std::string& text) const {
  engine->input.Type(text + Input::kEnter);
  Step();
}

std::string GameDriver::TopScreenName() {
  const UIScreen* top = Screens().GetTopScreen();
  // A screen without focus counts as none, so ExpectScreen also waits for the focus.
  return top && top->IsFocused() ? TypeName(typeid(*top)) : "no screen";
}

void GameDriver::ExpectScreen(const std::string& typeName) const {
  WaitUntil([&typeName] { return TopScreenName() == typeName; }, typeName);
}

void GameDriver::ExpectText(const std::string& text) const {
  WaitUntil([&text] { return SceneSearch::ShowsText(text); }, fmt::format("the text '{}'", text));
  CheckTexts();
}

void GameDriver::CheckTexts() {
  for (Text* text : SceneSearch::VisibleTexts()) {
    if (!text->GetText().empty() && text->Overflows())
      throw Error("the text '{}' does not fit its box", text->GetText());
  }
}

void GameDriver::Fly(Autopilot::Style style, float seconds) {
  ExpectScreen("GameplayScreen");
  const Ref<GameplaySimulation> simulation = Screens().GetTopScreen<GameplayScreen>()->simulation;
  WaitUntil([&simulation] { return simulation->IsRunning(); }, "the stage to start");
  Autopilot autopilot(*simulation, random.Range(0, 1 << 30), style);
  // A step can end the simulation, so IsAlive has to be asked before IsRunning.
  for (int refresh = 0; refresh < Refreshes(seconds) && simulation.IsAlive() && simulation->IsRunning();
       ++refresh) {
    autopilot.Step();
    Step();
  }
  autopilot.LiftFingers();
}

void GameDriver::Monkey(int frames) {
  constexpr int kFingers = 3;
  std::array<std::optional<Vec2>, kFingers> held;
  // Mostly on something that listens, or a whole run would hardly leave the title.
  const auto pickPlace = [this] {
    const Rect screen = engine->scene.Root().LocalRect();
    Vec2 place;
    for (int tries = random.Range(1, 30); tries > 0; --tries) {
      place = screen.At({random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)});
      if (const Node* hit = Input::HitTest(place); hit && hit->GetInParents<IPointerListener>()) break;
    }
    return place;
  };

  for (int frame = 0; frame < frames; ++frame, Step()) {
    const int finger = random.Range(0, kFingers);
    const int dice = random.Range(0, 400);
    std::optional<Vec2>& place = held[finger];
    if (dice == 0) engine->input.PressBackKey();
    // A raised finger lands on a dice below 120. One that is down is cancelled below 10, lifted
    // below 240, moved below 300 and otherwise left alone. A 0 presses back and moves on to these
    // cases too.
    if (!place && dice < 120) {
      engine->input.Touch(TouchPhase::Down, finger, place.emplace(pickPlace()));
    } else if (place && dice < 240) {
      engine->input.Touch(dice < 10 ? TouchPhase::Cancel : TouchPhase::Up, finger,
                          *std::exchange(place, std::nullopt));
    } else if (place && dice < 300) {
      engine->input.Touch(TouchPhase::Move, finger,
                          *place += Vec2{random.Range(-90.0f, 90.0f), random.Range(-90.0f, 90.0f)});
    }
  }
  engine->input.CancelAllTouches();
  Step();
}

void GameDriver::ShowFullestRewards() const {
  std::vector<RewardData> fullest;
  for (const GameStageInfo* level : Provider::Instance().Repository().gameStage.GetAll()) {
    for (const bool isCorrectTalkOption : {true, false}) {
      std::vector<RewardData> rewards = MostRewards(*level, isCorrectTalkOption);
      // Fullest means the most entries, not the largest amounts; on a tie the earlier level stays.
      if (rewards.size() > fullest.size()) fullest = std::move(rewards);
    }
  }
  Provider::Instance().Flow().Reward().ShowRewardsPopupOnly(fullest).Forget();
  ExpectScreen("RewardsPopup");
}

}  // namespace dizerod
