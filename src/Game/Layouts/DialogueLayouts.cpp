/*
 * Builds the node trees of the two dialogue screens and of the result screen after a stage, and
 * registers a builder for each. When the catalogue makes a screen, its builder adds nodes from the
 * kit and stores pointers to the ones the screen's script drives, such as bubbles and answer
 * buttons. Children are added back to front, so the order of calls matters, and a curtain, where
 * there is one, goes in last.
 */
#include "Engine/Graphics/ParticleSystem.h"
#include "Game/Constants/LayoutLimits.h"
#include "Game/Layouts/Catalogue.h"
#include "Game/Layouts/Kit.h"
#include "Game/UI/Screens/Gameplay/GameplayResultScreen.h"
#include "Game/UI/Screens/Situation/SituationFeedbackScreen.h"
#include "Game/UI/Screens/Situation/SituationScreen.h"

namespace dizerod {
namespace {

using namespace Theme;

constexpr Vec2 kLargeBubble{1560, 380};

// Rows are 134 high and 142 apart, so indices 0, 1 and 2 lie at y 0, -142 and -284, with gaps of
// 8. The result only points at parts that stay in the tree under `list`.
SituationTalkOption AddAnswerRow(Node& list, int index) {
  Node* face = nullptr;
  // Sets `face`, so it must come before the picture and label, which hang on the face to shrink
  // with it.
  SimpleButton& button = AddButton(list,
                                   {.name = "option" + std::to_string(index + 1),
                                    .position = {0, static_cast<float>(index) * -142},
                                    .size = {760, 134}},
                                   face);
  Image& background = AddImage(*face, "ui/option", Placement::Fill());
  TextStyle style = kLabel;
  style.size = 38;
  style.minSize = 36;
  button.text =
      &AddLabel(*face, "", style, Placement::Fill("", {.left = 36, .top = 8, .right = 36, .bottom = 24}));
  return {.backgroundImage = &background,
          .button = &button,
          .defaultColor = kCream,
          .selectedColor = kHoney,
          .disabledColor = kPaleStone};
}

// While hidden, the rows are off the screen, where they cannot be tapped.
Animator& AddSlideIn(Node& list) {
  // Takes the list's present place as its resting one, so the list must be positioned before this
  // call. From x -455 the rows hide at -1455, overshoot to -431 after 0.25 seconds and settle at
  // -455 after 0.38.
  const float shown = list.position.x;
  const float hidden = shown - 1000;
  return list.Add<Animator>(
      std::vector<Clip>{{.name = "Hidden", .tracks = {{&list.position.x, Curve::Constant(hidden)}}},
                        {.name = "Shown",
                         .tracks = {{&list.position.x, {{0, hidden}, {0.25f, shown + 24}, {0.38f, shown}}}}}},
      std::vector<Animator::Transition>{{.to = "Hidden", .parameter = "hide-options", .blend = 0},
                                        {.to = "Shown", .parameter = "show-options", .blend = 0}});
}

void BuildSituationScreen(Node& root, SituationScreen& screen) {
  AddBackdropUnderCurtain(root, "scenes/dialogue");
  screen.npcBeeSpeechBubble = &AddNpcBubble(root, {.position = {-80, 275}, .size = {1520, 260}});
  screen.playerBeeSpeechBubble = &AddPlayerBubble(root, {.position = {405, -45}, .size = {880, 270}});

  Node& list = root.AddChild({.name = "options", .position = {-455, 20}});
  for (int i = 0; i < LayoutLimits::AnswerRows; ++i) screen.talkOptions.push_back(AddAnswerRow(list, i));
  screen.talkOptionsAnimator = &AddSlideIn(list);

  // The node is kept rather than the image, so that showing or hiding it takes the label along.
  screen.confirmChoiceText =
      &AddImage(root, "ui/tip", {.position = {238, -240}, .size = {576, 84}}).GetNode();
  AddLabel(*screen.confirmChoiceText, "Toque de novo para confirmar", {.size = 36, .color = kCream},
           Placement::Fill("", {.bottom = 6}));

  Node& safeArea = AddSafeArea(root);
  screen.talkContinueButton =
      &AddContinueButton(safeArea, Pinned("talkContinueButton", Anchors::BottomRight));
  screen.closeButton = &AddCloseButton(safeArea, Pinned("", Anchors::TopRight));
  AddCurtain(root);
}

// There is no curtain to wait under, so this takes the plain backdrop, which draws from the first
// frame.
void BuildSituationFeedbackScreen(Node& root, SituationFeedbackScreen& screen) {
  AddBackdrop(root, "scenes/dialogue");
  screen.npcBeeSpeechBubble = &AddNpcBubble(root, {.position = {0, 30}, .size = kLargeBubble});
  Node& safeArea = AddSafeArea(root);
  screen.continueButton = &AddContinueButton(safeArea, Pinned("continueButton", Anchors::BottomRight));
  AddCloseButton(safeArea, Pinned("", Anchors::TopRight));
}

void AddCelebration(Node& parent) {
  Node& rays = AddImage(parent, "ui/rays", {.position = {0, 310}, .size = {900, 900}}, kCream).GetNode();
  // One turn in 40 seconds is 9 degrees a second, and -360 looks like 0, so the loop shows no
  // jump.
  rays.Add<ClipPlayer>(Clip{.loop = true, .tracks = {{&rays.rotation, Curve::Linear({{0, 0}, {40, -360}})}}});
  // Confetti falls from a strip 1900 wide, within 20 degrees of straight down, which is 270. Once
  // the first burst is gone, 14 a second living 4 to 5 seconds keep about 56 to 70 in the air.
  parent.AddChild({.position = {0, 600}})
      .Add<ParticleSystem>(ParticleSettings{.sprite = "particles/confetti",
                                            .colors = {kCream, kLeaf, kSky, kLavender, kBerry},
                                            .burst = 40,
                                            .rate = 14,
                                            .playOnEnable = true,
                                            .area = {1900, 60},
                                            .lifetime = {4, 5},
                                            .speed = {160, 420},
                                            .direction = {250, 290},
                                            .scale = {0.8f, 1.3f},
                                            .rotation = {0, 360},
                                            .spin = {-220, 220},
                                            .fadeOut = 0.2f});
}

// Both outcomes are built, with their ribbons at the same spot, and nothing here hides either. The
// bubble stands outside both containers, so it serves a win and a loss alike.
void BuildGameplayResultScreen(Node& root, GameplayResultScreen& screen) {
  AddHexagonBackdrop(root);
  // The map comes back next, and the stage has taken the textures that held its backdrop.
  SpriteLibrary::Current().DecodeSoon("scenes/map");
  screen.wonContainer = &root.AddChild();
  AddCelebration(*screen.wonContainer);
  AddRibbon(*screen.wonContainer, "Você conseguiu!",
            {.position = {0, 310}, .size = {700, 120}, .scale = {1.25f, 1.25f}});
  screen.lostContainer = &root.AddChild();
  AddRibbon(*screen.lostContainer, "Não foi dessa vez", {.position = {0, 310}, .size = {760, 120}});
  screen.npcBeeSpeechBubble = &AddNpcBubble(root, {.position = {0, -10}, .size = kLargeBubble});
  AddCurtain(root);
}

}  // namespace

void RegisterDialogueLayouts() {
  RegisterLayout(BuildSituationScreen);
  RegisterLayout(BuildSituationFeedbackScreen);
  RegisterLayout(BuildGameplayResultScreen);
}

}  // namespace dizerod
