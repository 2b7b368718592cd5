#include "Game/Support/GameTest.h"
#include "Game/UI/Flows/ProviderFlow.h"
#include "Game/UI/Popups/PreGameplayPopup.h"
#include "Game/UI/Screens/Menus/MenuScreens.h"

namespace dizerod {
namespace {

class NavigationTest : public GameTest {
 protected:
  static constexpr char kBackKey[] = "the back key";
  // Frames, more than any fade takes.
  static constexpr int kPatience = 60;

  NavigationTest() : GameTest(Tutorial::Off, Edition::Developer) {}

  void GoTo(const Strings& targets) {
    Screens().RemoveUntilScreen<LogoScreen>().Forget();
    for (const std::string& target : targets) game->Tap(target);
  }

  // In its first frame on the stack.
  Ref<UIScreen> Arrival(const std::string& typeName) {
    game->WaitUntil([&typeName] { return Screens().GetTopScreen()->GetNode().name == typeName; }, typeName);
    return Screens().GetTopScreen();
  }

  struct Exit {
    std::function<void()> open;
    const char* screen;
    std::array<const char*, 2> ways;
    // What lies below it stays, and at most one of these comes on top of that.
    Strings next;
  };
  enum class Second { Once, EveryFrame };

  // Opens the screen and takes one way out `first` frames after its arrival, and the other `then` frames
  // later, for as long as the screen is there. Says whether it had faded in by the first, or was still
  // there for the second.
  bool Leave(const Exit& exit, int order, int first, int then, Second second) {
    SCOPED_TRACE(fmt::format("{}, left by {} in frame {} and by {} {} frames later", exit.screen,
                             exit.ways[order], first, exit.ways[1 - order], then));
    exit.open();
    const Ref<UIScreen> screen = Arrival(exit.screen);
    const int below = Screens().GetNumberOfScreens() - 1;
    game->Step(first);
    const bool hadFadedIn = screen->IsFocused();

    Press(*screen, exit.ways[order]);
    game->Step(then);
    const bool wasThere = screen.IsAlive();
    for (int i = 0; i < kPatience && screen.IsAlive(); ++i, game->Step()) {
      Press(*screen, exit.ways[1 - order]);
      if (second == Second::Once) break;
    }
    game->Wait(0.5f);
    EXPECT_FALSE(screen.IsAlive());
    EXPECT_NE(Screens().TryGetScreen<LogoScreen>(), nullptr);
    const bool hasGoneOn = std::count(exit.next.begin(), exit.next.end(), game->TopScreenName()) > 0;
    EXPECT_EQ(Screens().GetNumberOfScreens(), below + (hasGoneOn ? 1 : 0));
    return second == Second::Once ? wasThere : hadFadedIn;
  }

  // In the next frame, without waiting until the button can be seen.
  static void Press(UIScreen& screen, const std::string& button) {
    if (button == kBackKey) return Input::Current().PressBackKey();
    const Vec2 place = screen.GetNode().Find(button)->WorldRect().Center();
    for (const TouchPhase phase : {TouchPhase::Down, TouchPhase::Up}) Input::Current().Touch(phase, 0, place);
  }
};

TEST_F(NavigationTest, TwoWaysOutAtAnyFrameOfAFadeLeaveTheScreenBelowInPlace) {
  const auto reward = [this] {
    GoTo({"JOGAR"});
    Progress().Flow().Reward().ApplyReward({"material", "polen", 1}, true).Forget();
  };
  const auto by = [this](const Strings& targets) { return [=, this] { GoTo(targets); }; };
  const Exit exits[] = {
      {by({"JOGAR"}), "SelectStageScreen", {"backButton", kBackKey}},
      {by({"JOGAR", "stage1", "Fácil"}), "SituationScreen", {"closeButton", kBackKey}},
      {by({"JOGAR", "stage1"}), "SelectDifficultyPopup", {"easy", kBackKey}, {"SituationScreen"}},
      {by({"JOGAR", "inventoryButton"}), "PlayerItemListPopup", {"closeButton", kBackKey}},
      {by({"JOGAR", "inventoryButton", "CellView - 0"}), "ItemPopup", {"closeButton", kBackKey}},
      {by({"JOGAR", "craftingButton"}), "CraftingPopup", {"closeButton", kBackKey}},
      {reward, "RewardsPopup", {"okButton", "closeButton"}},
      {by({"JOGAR", "barBeehiveButton", "devPlayButton"}),
       "PreGameplayPopup",
       {"playButton", kBackKey},
       {"GameplayScreen"}},
  };
  for (const Exit& exit : exits) {
    for (const int order : {0, 1}) {
      // The first way at each frame of the fade in, the second in every frame after it.
      int fadedIn = 0;
      while (!Leave(exit, order, fadedIn, 1, Second::EveryFrame) && fadedIn < kPatience) ++fadedIn;
      // Once it is in, the first way, and the second once at each frame of the fade out.
      int then = 0;
      while (Leave(exit, order, fadedIn, then, Second::Once) && then < kPatience) ++then;
    }
  }
}

TEST_F(NavigationTest, TheSandboxKeepsItsSwitchesWhenItIsLeftWhileOpening) {
  constexpr char kSwitch[] = "pregameplaypopup.enemybee";
  bool isOpen = false;
  for (int frame = 0; !isOpen; ++frame) {
    SCOPED_TRACE(fmt::format("left in frame {}", frame));
    Preferences::Current().SetInt(kSwitch, 1);
    GoTo({"JOGAR", "barBeehiveButton", "devPlayButton"});
    const Ref<UIScreen> sandbox = Arrival("PreGameplayPopup");
    static_cast<PreGameplayPopup&>(*sandbox).toggleEnemyBee->SetOn(false);
    game->Step(frame);
    isOpen = sandbox->IsFocused();
    // In its first frame the key is still for the map below, which the player saw.
    for (int i = 0; i < 2 && sandbox.IsAlive(); ++i) game->Back();
    ASSERT_FALSE(sandbox.IsAlive());
    EXPECT_EQ(Preferences::Current().GetInt(kSwitch, 1), 0);
  }
}

TEST_F(NavigationTest, TwoFingersOnTheMapOpenOnlyWhatTheFirstOneReleased) {
  const std::map<std::string, std::string> opens = {{"inventoryButton", "PlayerItemListPopup"},
                                                    {"craftingButton", "CraftingPopup"},
                                                    {"stage1", "SelectDifficultyPopup"}};
  const std::array<std::array<std::string, 2>, 4> pairs = {{{"inventoryButton", "craftingButton"},
                                                            {"craftingButton", "inventoryButton"},
                                                            {"stage1", "inventoryButton"},
                                                            {"craftingButton", "stage1"}}};
  for (const auto& [first, second] : pairs) {
    for (const int apart : {0, 1}) {
      SCOPED_TRACE(fmt::format("{} and {}, {} frames apart", first, second, apart));
      GoTo({"JOGAR"});
      const Ref<UIScreen> map = Arrival("SelectStageScreen");
      game->WaitUntil([&map] { return map->IsFocused(); }, "the map");
      const auto place = [&map](const std::string& button) {
        return map->GetNode().Find(button)->WorldRect().Center();
      };
      Input::Current().Touch(TouchPhase::Down, 0, place(first));
      Input::Current().Touch(TouchPhase::Down, 1, place(second));
      game->Step();
      Input::Current().Touch(TouchPhase::Up, 0, place(first));
      game->Step(apart);
      Input::Current().Touch(TouchPhase::Up, 1, place(second));
      game->Wait(1);
      EXPECT_EQ(game->TopScreenName(), opens.at(first));
      EXPECT_EQ(Screens().GetNumberOfScreens(), 3);
    }
  }
}

}  // namespace
}  // namespace dizerod
