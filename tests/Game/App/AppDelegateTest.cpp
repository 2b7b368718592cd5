#include <filesystem>
#include <fstream>

#include "Engine/Storage/FileStorage.h"
#include "Game/App/AppDelegate.h"
#include "Game/App/AudioManager.h"
#include "Game/DebugPanels/GameplayDebugPanel.h"
#include "Game/DebugPanels/MetagameDebugPanel.h"
#include "Game/Gameplay/Bees/GameBee.h"
#include "Game/Support/GameTest.h"
#include "Game/Tools/Analytics.h"
#include "Game/UI/Flows/ProviderFlow.h"
#include "Game/UI/Screens/Gameplay/GameplayScreen.h"

namespace dizerod {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using AppTest = GameTest;

TEST_F(AppTest, ThePlayerHasNoDebuggerAndTheBackKeyStopsAtTheTitle) {
  EXPECT_EQ(Scene::Current().Root().Find("debuggerOpener"), nullptr);
  std::string opened;
  // Records the address instead of opening a browser.
  Device::Current().openWebAddress = [&opened](const std::string& address) { opened = address; };
  game->Tap("JOGAR");
  game->ExpectScreen("SelectStageScreen");
  game->Back();
  // The first press returns to the title and this one must do nothing, or the tap on the title's
  // button would find no target.
  game->Back();
  game->Tap("websiteButton");
  EXPECT_EQ(opened, "https://pt.wikipedia.org/wiki/Abelha");

  Analytics::SendEvent("start", {{"Stage", "1"}});
  EXPECT_THAT(logged, ElementsAre(R"([Analytics] start :: {"Stage":"1"})"));
}

TEST_F(AppTest, AStartThatFailsEndsTheGameWithItsError) {
  struct Medal : ItemInfo {
    std::string Category() const override { return "medal"; }
  };
  // Static, because the reward holds only its address, which must stay valid for as long as the
  // repository is in use.
  static const Medal medal;
  const_cast<InitialPlayerInfo&>(*Progress().Repository().initialPlayerInfo).rewardInfos = {
      {.item = &medal, .amount = 1}};
  // With the saved data gone, the restart is a first start and hands out the initial rewards,
  // among them the medal that no option can apply.
  Preferences::Current().DeleteAll();
  Progress().AppDelegate().RestartGame().Forget();
  // The restart was forgotten, yet its error comes out of the driver's step and isn't merely
  // logged.
  EXPECT_EQ(ErrorOf([this] { game->Step(); }), "There is no reward apply option for category 'medal'");
}

class SaveFailureTest : public GameTest {
 protected:
  static constexpr char kCannotSave[] = "Não foi possível salvar o seu progresso.";

  void Launch(std::shared_ptr<PreferenceStorage> storage) {
    // The old game ends before the new one is built, so two never run at once.
    game.reset();
    game.emplace(GameDriver::Settings{.engine = {.storage = std::move(storage), .audioDevice = sounds}});
  }

  // Saves again and again, each time with writes failing or not as `setFailing` makes them: the alert
  // comes once for each run of failures, and the saved text changes only with the saves that work.
  void ExpectToldOncePerRunOfFailures(PreferenceStorage& saved, const std::function<void(bool)>& setFailing) {
    Progress().OnboardingCache().SetEnabled(false);
    game->ExpectScreen("LogoScreen");
    // Leaves time for an alert from the launch to go, since the first round expects none.
    game->Wait(3);
    struct Save {
      bool fails;
      bool isTold;
    };
    // A save that works, a failure that is told, a second failure that stays silent, a save that
    // ends the run, and a failure that is told again.
    for (const Save save : {Save{false, false}, {true, true}, {true, false}, {false, false}, {true, true}}) {
      const std::optional<std::string> before = saved.Read();
      // Writes fail only while the material is earned, which saves at once. Turning the failure
      // off directly afterwards keeps it away from whatever else the game does in the round.
      setFailing(save.fails);
      Progress().MaterialsCache().EarnMaterial("polen", 1);
      setFailing(false);
      game->Wait(0.1f);
      EXPECT_EQ(SceneSearch::ShowsText(kCannotSave), save.isTold);
      // Long enough for the alert to disappear, so the next round sees only its own.
      game->Wait(3);
      EXPECT_THAT(TakeErrors(), SizeIs(save.fails ? 1 : 0));
      // Each round earns one more polen, so a save that works always changes the text and one that
      // fails leaves it equal.
      EXPECT_EQ(saved.Read() == before, save.fails);
    }
  }
};

TEST_F(SaveFailureTest, WhereProgressCannotBeSavedTheGameOpensAndSaysSoOnceUntilASaveWorks) {
  const auto storage = std::make_shared<FailingStorage>(std::make_shared<MemoryStorage>());
  const auto setFailing = [&storage](bool fails) {
    storage->failure = fails ? std::optional<std::string>("No space left on device") : std::nullopt;
  };
  // Set before the launch, so the very first save already fails and the game must open all the
  // same.
  setFailing(true);
  Launch(storage);
  game->ExpectScreen("LogoScreen");
  game->ExpectText(kCannotSave);
  EXPECT_THAT(TakeErrors(), Each(HasSubstr("No space left")));

  setFailing(false);
  // The launch has begun a run of failures. The first round's working save ends it, so the next
  // failure is told again.
  ExpectToldOncePerRunOfFailures(*storage, setFailing);
}

TEST_F(SaveFailureTest, AReadOnlyOrAFullDiskIsToldOfAsAnyStorageThatFails) {
  const std::unique_ptr<TinyDisk> readOnly = TinyDisk::Mount(64);
  const std::unique_ptr<TinyDisk> full = TinyDisk::Mount(64);
  if (!readOnly || !full) GTEST_SKIP() << "mounting a file system takes root";
  // Makes a new storage on each call. One goes to the game, and another on the same path later
  // reads what the game has saved.
  const auto storageIn = [](const TinyDisk& disk) {
    return std::make_shared<FileStorage>(disk.folder + "/preferences.json");
  };

  readOnly->MakeReadOnly();
  Launch(storageIn(*readOnly));
  game->ExpectScreen("LogoScreen");
  game->ExpectText(kCannotSave);
  EXPECT_THAT(TakeErrors(), Each(HasSubstr("Read-only file system")));

  Launch(storageIn(*full));
  const std::string filler = full->folder + "/filler";
  ExpectToldOncePerRunOfFailures(*storageIn(*full), [&filler](bool fills) {
    if (fills) {
      // Takes up the room that is left, so the next save fails; removing the file gives the room
      // back.
      std::ofstream(filler) << std::string(64 * 1024, '!');
    } else {
      std::filesystem::remove(filler);
    }
  });
}

TEST_F(AppTest, TheMainThemeOutlastsAStageAndMuteSilencesEveryOutput) {
  game->Tap("JOGAR");
  EnterStage(1);
  game->Tap("closeButton");
  // Taps make their own sound, which would clutter the list of themes.
  std::erase(sounds->played, "click");
  // Taken after the stage was left: the main theme appears once, so it was never started anew on
  // the way back.
  EXPECT_THAT(std::exchange(sounds->played, {}), ElementsAre("main-theme", "gameplay-theme"));

  Progress().AudioManager().SetMuted(true);
  // Played through an output of its own and not through the manager, to show that mute reaches it
  // too.
  AudioOutput().PlayOnce(AudioClip("boss-laugh"));
  game->Tap("inventoryButton");
  EXPECT_THAT(sounds->played, ElementsAre());
  EXPECT_EQ(Preferences::Current().GetInt("audio-muted"), 1);
}

TEST_F(AppTest, TwentyStagesLeaveNoMoreNodesOrTasksThanOne) {
  game->Tap("JOGAR");
  std::optional<std::pair<int, int>> afterFirst;
  for (int run = 0; run < 20; ++run) {
    EnterStage(1);
    game->Tap("Voar!");
    game->Fly(Autopilot::Style::Play, 3);
    const int flushes = storage->writeCount;
    GameplayDebugPanel::Get().StageForceWin();
    // Exactly one write: with two, a program that ended in between would keep the win without its
    // rewards.
    EXPECT_EQ(storage->writeCount, flushes + 1) << "a win and its rewards are saved together";
    game->Tap("continueButton");
    game->Tap("okButton");
    // The measure is taken after the first stage and not before it, so what one stage loads for
    // good is allowed and only growth fails.
    if (!afterFirst) afterFirst = LiveNodesAndTasks();
  }
  EXPECT_EQ(LiveNodesAndTasks(), afterFirst);
}

TEST_F(AppTest, ASecondTapStartsNoSecondPlayOrCraft) {
  game->Tap("JOGAR");
  game->ExpectScreen("SelectStageScreen");
  Progress().MaterialsCache().EarnMaterial("polen", 25);
  const int flushes = storage->writeCount;
  const RecipeInfo* jetpack = &Progress().Repository().recipe.First();
  Progress().Flow().Crafting().Craft(jetpack).Forget();
  // No frame passes between the two calls, so the second meets the first still under way and comes
  // back cancelled. The amount below shows that the cost was taken once, and already at the first
  // call.
  EXPECT_TRUE(Progress().Flow().Crafting().Craft(jetpack).IsCanceled());
  EXPECT_EQ(Progress().MaterialsCache().GetAmount("polen"), 15);
  EXPECT_EQ(storage->writeCount, flushes + 1) << "the cost and the result are saved together";

  Progress().Flow().Stage().PlayStage(1, true).Forget();
  EXPECT_TRUE(Progress().Flow().Stage().PlayStage(1, true).IsCanceled());
}

TEST_F(AppTest, LeavingADialogueInTheFrameThatItEndsKeepsTheMap) {
  for (const char* target : {"JOGAR", "stage1", "Fácil", "option1", "option1", "talkContinueButton"})
    game->Tap(target);
  // The dialogue's flow is ending by itself at this moment. If both removed a screen, the second
  // would take the map beneath it.
  Screens().RemoveTopScreen().Forget();
  game->Wait(1);
  EXPECT_EQ(game->TopScreenName(), "SelectStageScreen");
  EXPECT_FALSE(Progress().Flow().Stage().IsRunning());
}

TEST_F(AppTest, AStageWithoutASituationIsNotImplementedYet) {
  Configuration lists = Configuration::Load();
  // Everything but the situations stays as configured, so their absence alone brings up the
  // message.
  lists.situationInfoList = {};
  const ProviderRepository withoutSituations(lists);
  const auto screens = Screens().shared_from_this();
  // Same delegate, screens and audio as before; only the repository is exchanged.
  Progress().Initialize(&Progress().AppDelegate(), screens, &Progress().AudioManager(), withoutSituations);
  Progress().Flow().Stage().PlayNextStage(true, "easy").Forget();
  game->ExpectText("Level não implementado ainda");
}

class DeveloperTest : public GameTest {
 protected:
  DeveloperTest() : GameTest(Tutorial::On, Edition::Developer) {}

  void TapAll(const Strings& targets) {
    for (const std::string& target : targets) game->Tap(target);
  }
};

TEST_F(DeveloperTest, RestartingFromAnywhereLeavesWhatAFreshStartDoes) {
  // Taken before the first tap, as the measure for every restart below.
  const std::pair<int, int> fresh = LiveNodesAndTasks();
  const Strings toDifficulty{"continueButton", "JOGAR", "continueButton", "stage1"};
  const Strings toStage{"Fácil", "option1", "option1", "talkContinueButton", "continueButton", "Voar!"};
  // From the untouched title, through the tutorial, to three frames after choosing a stage, a
  // second after it, and the middle of a flight. A restart must cope with whatever is still
  // running there.
  const std::function<void()> places[] = {
      [] {},
      [&] { TapAll({"continueButton"}), game->Wait(3); },
      [&] { TapAll(toDifficulty), game->Step(3); },
      [&] { TapAll(toDifficulty), game->Wait(1); },
      [&] { TapAll(toDifficulty), TapAll(toStage), game->Fly(Autopilot::Style::Play, 8); },
  };
  for (const auto& goThere : places) {
    for (const auto command : {MetagameDebugPanel::RestartGame, MetagameDebugPanel::ClearAllData}) {
      goThere();
      command();
      // The second command arrives while the first restart is under way and must not leave a
      // second game behind.
      command();
      game->Step(2);
      // RestartGame keeps the saved progress. Clearing it gives each round the same first start
      // that `fresh` was measured on and that the next list of taps relies on.
      MetagameDebugPanel::ClearAllData();
      EXPECT_EQ(LiveNodesAndTasks(), fresh) << "place " << &goThere - places;
    }
  }
}

TEST_F(DeveloperTest, AnEditedBeeSpeedTakesEffectInTheNextStageOnceEnabled) {
  const Strings open{"debuggerOpener", "debuggerOpener", "debuggerOpener"};
  TapAll(open);
  TapAll({"Disable Onboarding/button", "Gameplay", "Bee/Speed/inputField"});
  game->Type("321");
  GameplayDebugPanel& panel = GameplayDebugPanel::Get();
  // The typed 321 isn't used yet: until the switch is raised from 0 to 1, the panel hands out the
  // repository's bee.
  EXPECT_EQ(panel.Bee().speed, Progress().Repository().gameBee.First().speed);
  TapAll({"Enabled (0: false | 1: true)/addButton", "debuggerCloseButton", "JOGAR"});
  EnterStage(1);
  game->Tap("Voar!");

  Input::Current().Touch(TouchPhase::Down, 0, {});
  // A drag of 300 to the right makes the bee fly level, so its whole speed shows in x.
  Input::Current().Touch(TouchPhase::Move, 0, {300, 0});
  game->Step(5);
  EXPECT_FLOAT_EQ(Screens().GetTopScreen<GameplayScreen>()->simulation->Bee().Velocity().x, 321);

  panel.debugBee.restSpeed = 7;
  // Puts the speed back to the repository's value but leaves restSpeed at 7. The errors expected
  // below come from properties that have no field on the panel.
  panel.ResetBee();
  EXPECT_EQ(panel.Bee().speed, Progress().Repository().gameBee.First().speed);
  EXPECT_EQ(panel.Bee().restSpeed, 7);
  EXPECT_THAT(TakeErrors(),
              testing::Each(testing::StartsWith("There is no field for property name Rest On")));
}

}  // namespace
}  // namespace dizerod
