// What must not lie on top of what, on the tallest screen and on the tightest.

#include "Game/DebugPanels/GameplayDebugPanel.h"
#include "Game/Gameplay/Bees/GameBee.h"
#include "Game/Gameplay/Joysticks/VirtualControls.h"
#include "Game/Layouts/Stage/StageLayouts.h"
#include "Game/Support/GameTest.h"
#include "Game/UI/Popups/InventoryPopups.h"
#include "Game/UI/Popups/StageStartPopups.h"
#include "Game/UI/Screens/Gameplay/GameplayScreen.h"
#include "Game/UI/Screens/Menus/MenuScreens.h"
#include "Game/UI/Screens/Overlays/FeedbackScreen.h"
#include "Game/UI/Screens/SelectStage/SelectStageScreen.h"
#include "KivUI/OverlayScreenshot.h"

namespace dizerod {
namespace {

struct Phone {
  Vec2 size;
  Insets notch;
};

constexpr Phone kPhones[] = {{{1920, 1080}, {}}, {{1920, 864}, {.left = 107, .right = 107, .bottom = 48}}};

// Notes its turn in the drawing of a frame.
struct DrawSpy : Script {
  DrawSpy(Strings& drawn, std::string name) : drawn(&drawn), name(std::move(name)) {}
  void OnDraw(Canvas& /*canvas*/) override { drawn->push_back(name); }

  Strings* drawn;
  std::string name;
};

// The nodes under `screen` that a curtain holds back, by their paths from it, which tell them apart well
// enough here.
std::set<std::string> HiddenNodes(const Node& screen) {
  std::set<std::string> hidden;
  const auto visit = [&hidden](const auto& self, const Node& node, const std::string& path) -> void {
    if (node.isHidden) hidden.insert(path);
    for (const auto& child : node.Children()) self(self, *child, path + "/" + child->name);
  };
  visit(visit, screen, "");
  return hidden;
}

class ScreenLayoutTest : public GameTest {
 protected:
  void Hold(const Phone& phone) {
    game->GetEngine().Resize(phone.size);
    game->GetEngine().device.safeInsets = phone.notch;
    game->Step();
  }

  // Up to the first frame of its easy level.
  GameplayScreen& Play(int stageNumber) {
    for (int won = 1; won < stageNumber; ++won) Progress().PlayerCache().WinStage(won, "easy");
    Progress().EquipmentsCache().EarnEquipment("slingshot-1");
    game->Tap("JOGAR");
    EnterStage(stageNumber);
    game->Tap("Voar!");
    return *Screens().GetTopScreen<GameplayScreen>();
  }

  // Taps all over the shoot button's area and a little around it, once "Continuar" is up.
  void KeepFiring(const std::vector<Rect>& shootAreas) {
    game->ExpectText("Continuar");
    game->Wait(0.5f);
    for (size_t i = 0; i < std::size(kPhones); ++i) {
      Hold(kPhones[i]);
      for (const float x : {-0.2f, 0.2f, 0.6f, 1.0f}) {
        for (const float y : {0.0f, 0.3f, 0.6f, 0.9f, 1.2f}) {
          for (const TouchPhase phase : {TouchPhase::Down, TouchPhase::Up}) {
            Input::Current().Touch(phase, 0, shootAreas[i].At({x, y}));
            game->Step();
          }
        }
      }
    }
    game->Wait(1);
  }

  std::vector<Rect> ShootAreas(const GameplayScreen& screen) {
    std::vector<Rect> areas;
    for (const Phone& phone : kPhones) {
      Hold(phone);
      areas.push_back(screen.simulation->shootButton->GetNode().WorldRect());
    }
    return areas;
  }
};

TEST_F(ScreenLayoutTest, NoControlHidesAnActorAndNoActorZunira) {
  const GameplayScreen& screen = Play(5);
  Node& stage = screen.simulation->GetNode();
  const auto first = [&stage](const char* parent) { return stage.Find(parent)->Children()[0].get(); };
  game->WaitUntil(
      [&] { return stage.Find("projectiles")->ChildCount() > 0 && stage.Find("bullets")->ChildCount() > 0; },
      "a projectile and a bullet");

  Strings drawn;
  for (const char* name :
       {"stickRing", "shootButton", "changeJoystickButton", "energyBar", "scores", "timer", "closeButton"})
    screen.GetNode().Find(name)->Add<DrawSpy>(drawn, "control");
  for (const char* parent : {"victimBees", "enemyBees", "projectiles", "bullets"})
    first(parent)->Add<DrawSpy>(drawn, "actor");
  screen.simulation->Bee().GetNode().Add<DrawSpy>(drawn, "Zunira");
  game->Step();
  drawn.erase(std::unique(drawn.begin(), drawn.end()), drawn.end());
  EXPECT_THAT(drawn, testing::ElementsAre("control", "actor", "Zunira"));
}

TEST_F(ScreenLayoutTest, AChildStillFiringDoesNotDismissTheEnding) {
  const std::vector<Rect> areas = ShootAreas(Play(6));
  GameplayDebugPanel::Get().StageForceWin();
  KeepFiring(areas);
  EXPECT_EQ(game->TopScreenName(), "GameplayResultScreen");
}

TEST_F(ScreenLayoutTest, AChildStillFiringDoesNotDismissTheSadBeesMessage) {
  const GameplayScreen& screen = Play(3);
  const std::vector<Rect> areas = ShootAreas(screen);
  while (screen.simulation->IsRunning()) screen.simulation->SendEvent(GameEventSadBeeHealed{});
  KeepFiring(areas);
  EXPECT_TRUE(screen.npcBeeSpeechBubbleGroup->IsActive());
}

TEST_F(ScreenLayoutTest, TheRewardsPopupShowsAllThatAnyLevelCanGive) {
  game->ShowFullestRewards();
  const RewardsPopup& popup = *Screens().GetTopScreen<RewardsPopup>();
  const ScrollArea& list = *popup.itemListView->scroll->scrollArea;
  EXPECT_EQ(list.MaxOffset(), 0);
  for (size_t count = 1; count <= 12; ++count) {
    popup.Setup(std::vector(count, RewardData{"material", "polen", 1}));
    game->Step();
    EXPECT_EQ(list.MaxOffset(), 0) << count;
  }
}

TEST_F(ScreenLayoutTest, OnTheMapTheStagesKeepApartAndContinuarClearsTheButtons) {
  for (int won = 1; won <= 6; ++won) Progress().PlayerCache().WinStage(won, "hard");
  game->Tap("JOGAR");
  game->ExpectScreen("SelectStageScreen");
  const SelectStageScreen& map = *Screens().GetTopScreen<SelectStageScreen>();
  for (const SelectStageButton* stage : map.stageButtons) {
    for (const SelectStageButton* other : map.stageButtons) {
      for (const Image* mark : stage->recipesContainer->GetAllInChildren<Image>()) {
        for (const Image* star : other->starsContainer->GetAllInChildren<Image>())
          ASSERT_FALSE(mark->GetNode().WorldRect().Overlaps(star->GetNode().WorldRect()));
      }
    }
  }

  Progress().FeedbackScreen().WaitContinueClick({}).Forget();
  for (const Phone& phone : kPhones) {
    Hold(phone);
    const Rect button = Progress().FeedbackScreen().continueButton->GetNode().WorldRect();
    EXPECT_FALSE(button.Overlaps(map.craftingButton->GetNode().WorldRect()));
    EXPECT_FALSE(button.Overlaps(map.inventoryButton->GetNode().WorldRect()));
  }
}

TEST_F(ScreenLayoutTest, ALiftedButtonAndItsArrowFollowAResize) {
  game->Tap("JOGAR");
  game->ExpectScreen("SelectStageScreen");
  Node& button = Screens().GetTopScreen<SelectStageScreen>()->craftingButton->GetNode();
  OnboardingScreen& overlay = Progress().OnboardingScreen();
  Undoer lift = overlay.ShowArrow(button);
  const Vec2 gap = button.WorldPosition() - overlay.arrow->WorldPosition();

  Hold(kPhones[1]);
  const Vec2 lifted = button.WorldPosition();
  EXPECT_LT(glm::distance(lifted - overlay.arrow->WorldPosition(), gap), 0.01f);
  lift.Dispose();
  EXPECT_LT(glm::distance(lifted, button.WorldPosition()), 0.01f);
}

// A screen that opens under its curtain shows the curtain alone in its first refresh, then paints its
// backdrop in a frame of its own and the rest of it a part a refresh, but never lets a frame show the
// screen without all of it.
TEST_F(ScreenLayoutTest, EveryFrameThatTheCurtainLetsThroughShowsTheWholeScreen) {
  struct Opening {
    Strings taps;
    std::string screen;
    // None for a stage, whose meadow comes in layer by layer.
    std::string backdrop;
    // The refreshes from the first that shows the screen to the first that its curtain lets through, when
    // that is bound: a stage's parts come through while its curtain's own delay runs, and take a few
    // refreshes more than it at 60 Hz.
    int mostRefreshesCovered = 0;
  };
  const Opening openings[] = {
      {{"JOGAR"}, "SelectStageScreen", "scenes/map"},
      {{"JOGAR", "stage1", "Fácil"}, "SituationScreen", "scenes/dialogue"},
      {{"JOGAR", "stage1", "Fácil", "option3", "option3", "talkContinueButton", "continueButton"},
       "GameplayScreen",
       "",
       static_cast<int>(std::ceil(StageLayouts::kCurtainDelay * 60)) + 8}};
  for (const Opening& opening : openings) {
    SCOPED_TRACE(opening.screen);
    Screens().RemoveUntilScreen<LogoScreen>().Forget();
    for (const std::string& tap : opening.taps) game->Tap(tap);
    const std::shared_ptr<const Texture> picture =
        opening.backdrop.empty() ? nullptr : Sprite(opening.backdrop).Region().texture;
    const auto draws = [](auto isWanted) {
      const auto& batches = Display::Current().List().batches;
      return std::any_of(batches.begin(), batches.end(), isWanted);
    };
    int seenFrames = 0;
    std::optional<int> shownAt;
    for (int frame = 0; frame < 60; ++frame, game->Step()) {
      Node& screen = Screens().GetTopScreen()->GetNode();
      if (screen.name != opening.screen) continue;
      // The curtain is plain colour.
      if (!shownAt) {
        shownAt = frame;
        EXPECT_FALSE(draws([](const DrawList::Batch& batch) { return batch.texture != nullptr; }));
      }
      // Once it has lifted, it is gone.
      const Node* curtain = screen.Find("curtain");
      if (!curtain || curtain->alpha >= 1) continue;
      if (!seenFrames++ && opening.mostRefreshesCovered) {
        EXPECT_LE(frame - *shownAt, opening.mostRefreshesCovered);
      }
      if (picture) {
        EXPECT_TRUE(draws([&picture](const DrawList::Batch& batch) { return batch.texture == picture; }))
            << "in frame " << frame;
      }
      // These screens hide nothing of their own as they open.
      EXPECT_THAT(HiddenNodes(screen), testing::IsEmpty()) << "in frame " << frame;
    }
    EXPECT_GT(seenFrames, 5);
  }
}

// Each of the map's buttons strokes the letters of its own number or caption, so they come through the
// curtain one a refresh, the menu buttons from inside the safe area.
TEST_F(ScreenLayoutTest, TheMapsButtonsComeThroughItsCurtainOneARefresh) {
  const Strings buttons = {"stage1", "stage2", "inventoryButton", "craftingButton"};
  Screens().RemoveUntilScreen<LogoScreen>().Forget();
  game->Tap("JOGAR");
  std::map<std::string, int> firstShown;
  for (int frame = 0; frame < 60; ++frame, game->Step()) {
    Node& screen = Screens().GetTopScreen()->GetNode();
    if (screen.name != "SelectStageScreen") continue;
    for (const std::string& name : buttons) {
      bool isShown = true;
      for (const Node* node = screen.Find(name); node; node = node->Parent())
        isShown = isShown && !node->isHidden;
      if (isShown) firstShown.try_emplace(name, frame);
    }
  }
  std::set<int> refreshes;
  for (const auto& [name, frame] : firstShown) refreshes.insert(frame);
  EXPECT_EQ(firstShown.size(), buttons.size());
  EXPECT_EQ(refreshes.size(), buttons.size());
}

// The meadow brings its layers in on its own, a few large pictures a refresh, and the curtain lets no
// other part through in those refreshes, which would then paint both, and lifts once all are in.
TEST_F(ScreenLayoutTest, AStageLetsNoPartThroughWhileItsMeadowComesIn) {
  for (const char* tap : {"JOGAR", "stage1", "Fácil", "option3", "option3", "talkContinueButton"})
    game->Tap(tap);
  game->Tap("continueButton");
  int layersIn = 0;
  int hidden = 0;
  int refreshesBringingLayers = 0;
  for (int frame = 0; frame < 60; ++frame, game->Step()) {
    const UIScreen* stage = Screens().GetTopScreen<GameplayScreen>();
    const Node* meadow = stage ? stage->GetNode().Find("meadow") : nullptr;
    if (!meadow) continue;
    const auto& layers = meadow->Children();
    const int active = static_cast<int>(
        std::count_if(layers.begin(), layers.end(), [](const auto& layer) { return layer->IsActive(); }));
    // The meadow's own coming through is not another part's.
    const auto nowHidden =
        static_cast<int>(HiddenNodes(stage->GetNode()).size()) - (meadow->isHidden ? 1 : 0);
    if (active > layersIn) {
      ++refreshesBringingLayers;
      EXPECT_GE(nowHidden, hidden) << "in frame " << frame;
    }
    if (active < static_cast<int>(layers.size())) {
      EXPECT_GE(stage->GetNode().Find("curtain")->alpha, 1) << "in frame " << frame;
    }
    layersIn = active;
    hidden = nowHidden;
  }
  EXPECT_EQ(layersIn, 13);
  EXPECT_GT(refreshesBringingLayers, 2);
}

// A page keeps its own cover up until some of the game is in sight, so the title is set up under both: the
// first frame in sight shows it through its lifting curtain. A new player's welcome, drawn over the
// curtain, is in sight from its first frame.
TEST_F(ScreenLayoutTest, TheGameComesInSightAsTheTitlesCurtainLifts) {
  game->Relaunch();
  int framesOutOfSight = 0;
  for (; framesOutOfSight < 300 && !Display::Current().ShowsTheGame(); ++framesOutOfSight) game->Step();
  ASSERT_TRUE(Display::Current().ShowsTheGame());
  EXPECT_GT(framesOutOfSight, 3);
  const auto* title = Screens().GetTopScreen<LogoScreen>();
  ASSERT_NE(title, nullptr);
  const Node* curtain = title->GetNode().Find("curtain");
  ASSERT_NE(curtain, nullptr);
  EXPECT_GT(curtain->alpha, 0.5f);
  EXPECT_LT(curtain->alpha, 1);
  EXPECT_THAT(HiddenNodes(title->GetNode()), testing::IsEmpty());
}

// What is spread over the first frames of a screen comes in per refresh of the display, so that a slow
// one never gets twice as much of it in one: the map's curtain alone in the first refresh that shows the
// map, its widgets in the second, its backdrop from the third, and the meadow's layers over as many
// refreshes at 20 Hz as at 60.
TEST_F(ScreenLayoutTest, WhatComesInOverFramesKeepsItsPacePerRefresh) {
  const auto comingIn = [this](int hertz) {
    game.reset();
    game.emplace(
        GameDriver::Settings{.engine = {.storage = storage, .audioDevice = sounds}, .refreshRate = hertz});
    Progress().OnboardingCache().SetEnabled(false);
    // Once the title's own curtain has lifted, so that it is the map's refreshes alone that are counted.
    game->Wait(1);
    game->Tap("JOGAR");
    const std::shared_ptr<const Texture> backdrop = Sprite("scenes/map").Region().texture;
    std::string map;
    for (int refresh = 0; refresh < 60 && map.size() < 3; ++refresh, game->Step()) {
      if (Screens().GetTopScreen()->GetNode().name != "SelectStageScreen") continue;
      const auto& batches = Display::Current().List().batches;
      const auto draws = [&batches](auto isWanted) {
        return std::any_of(batches.begin(), batches.end(), isWanted);
      };
      // The curtain is plain colour.
      map += draws([&backdrop](const DrawList::Batch& batch) { return batch.texture == backdrop; }) ? 'B'
             : draws([](const DrawList::Batch& batch) { return batch.texture != nullptr; })         ? 'W'
                                                                                                    : '-';
    }
    EXPECT_EQ(map, "-WB");

    for (const std::string& target : Strings{"stage1", "Fácil", "option3", "option3", "talkContinueButton"})
      game->Tap(target);
    game->Tap("continueButton");
    std::vector<int> meadow;
    for (int refresh = 0; refresh < 60 && (meadow.empty() || meadow.back() < 13); ++refresh, game->Step()) {
      const Node* layers = Scene::Current().Root().Find("meadow");
      const int active = layers ? static_cast<int>(std::count_if(
                                      layers->Children().begin(), layers->Children().end(),
                                      [](const auto& layer) { return layer->IsActiveInHierarchy(); }))
                                : 0;
      if (active > 0) meadow.push_back(active);
    }
    return meadow;
  };
  const std::vector<int> at60 = comingIn(60);
  EXPECT_GT(at60.size(), 3);
  EXPECT_EQ(comingIn(20), at60);
}

// A popup has no curtain, so capturing what lies below it, setting it up and painting it first take a
// refresh each, at 20 Hz as at 60.
TEST_F(ScreenLayoutTest, APopupCapturesIsSetUpAndPaintsInRefreshesOfTheirOwn) {
  for (const int hertz : {60, 20}) {
    SCOPED_TRACE(hertz);
    game.reset();
    game.emplace(
        GameDriver::Settings{.engine = {.storage = storage, .audioDevice = sounds}, .refreshRate = hertz});
    Progress().OnboardingCache().SetEnabled(false);
    game->Tap("JOGAR");
    game->Wait(1);
    game->Tap("stage1");
    Strings drawn;
    Strings states;
    for (int refresh = 0; refresh < 30 && (states.empty() || states.back() != "csd"); ++refresh) {
      game->Step();
      const auto overlays = Scene::Current().Root().GetAllInChildren<OverlayScreenshot>();
      const OverlayScreenshot* overlay = overlays.empty() ? nullptr : overlays.front();
      auto* popup = Screens().GetTopScreen<SelectDifficultyPopup>();
      if (popup && drawn.empty() && !popup->GetNode().Get<DrawSpy>())
        popup->GetNode().Add<DrawSpy>(drawn, "popup");
      std::string state = overlay && overlay->blurImage->GetNode().IsActive() ? "c" : "";
      if (popup) state += "s";
      if (!drawn.empty()) state += "d";
      drawn.clear();
      if (!state.empty() && (states.empty() || states.back() != state)) states.push_back(state);
    }
    EXPECT_EQ(states, (Strings{"c", "cs", "csd"}));
  }
}

}  // namespace
}  // namespace dizerod
