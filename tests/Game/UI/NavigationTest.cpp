#include "Game/Support/GameTest.h"
#include "Game/UI/Flows/ProviderFlow.h"
#include "Game/UI/Popups/PreGameplayPopup.h"
#include "Game/UI/Screens/Menus/MenuScreens.h"

namespace dizerod {
namespace {

class NavigationTest : public GameTest {
 protected:
  static constexpr char kBackKey[] = "the back key";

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
  const struct {
    std::function<void()> open;
    const char* screen;
    std::array<const char*, 2> ways;
    // What lies below it stays, and at most one of these comes on top of that.
    Strings next;
  } cases[] = {
      {by({"JOGAR"}), "SelectStageScreen", {"backButton", kBackKey}},
      {by({"JOGAR", "stage1", "Fácil"}), "SituationScreen", {"closeButton", kBackKey}},
      {by({"JOGAR", "stage1"}), "SelectDifficultyPopup", {"easy", kBackKey}, {"SituationScreen"}},
      {by({"JOGAR", "inventoryButton"}), "PlayerItemListPopup", {"closeButton", kBackKey}},
      {reward, "RewardsPopup", {"okButton", "closeButton"}},
      {by({"JOGAR", "barBeehiveButton", "devPlayButton"}),
       "PreGameplayPopup",
       {"playButton", kBackKey},
       {"GameplayScreen"}},
  };
  for (const auto& [open, name, ways, next] : cases) {
    for (const int first : {0, 1}) {
      bool hasFadedIn = false;
      for (int frame = 0; !hasFadedIn; ++frame) {
        SCOPED_TRACE(fmt::format("{}, left first by {} in frame {}", name, ways[first], frame));
        open();
        const Ref<UIScreen> screen = Arrival(name);
        const int below = Screens().GetNumberOfScreens() - 1;
        game->Step(frame);
        hasFadedIn = screen->IsFocused();

        Press(*screen, ways[first]);
        game->Step();
        for (int i = 0; i < 60 && screen.IsAlive(); ++i, game->Step()) Press(*screen, ways[1 - first]);
        game->Wait(0.5f);
        ASSERT_FALSE(screen.IsAlive());
        const bool hasGoneOn = std::count(next.begin(), next.end(), game->TopScreenName()) > 0;
        ASSERT_EQ(Screens().GetNumberOfScreens(), below + (hasGoneOn ? 1 : 0));
      }
    }
  }
}

TEST_F(NavigationTest, TheSandboxKeepsItsSwitchesWhenItIsLeftWhileOpening) {
  GoTo({"JOGAR", "barBeehiveButton", "devPlayButton"});
  const Ref<UIScreen> sandbox = Arrival("PreGameplayPopup");
  static_cast<PreGameplayPopup&>(*sandbox).toggleEnemyBee->SetOn(false);
  game->Step();
  game->Back();
  EXPECT_EQ(Preferences::Current().GetInt("pregameplaypopup.enemybee", 1), 0);
}

}  // namespace
}  // namespace dizerod
