/*
 * Tests curves, tweens and the animator, the last two by stepping the engine a set number of
 * frames and reading the node that they move.
 */
#include "Engine/Animation/Animator.h"
#include "Support/EngineTest.h"

namespace dizerod {
namespace {

using AnimationTest = EngineTest;

TEST_F(AnimationTest, ACurvePassesThroughItsKeysWithoutOvershoot) {
  // The steep climb to 90 within the first 0.1 followed by a slow one to 100 is where a smooth
  // curve would tend to overshoot. The loop checks that samples 0.01 apart never fall between time
  // 0 and 1, but for rounding.
  const Curve curve{{0, 0}, {0.1f, 90}, {1, 100}, {2, -50}};
  EXPECT_EQ(curve.Evaluate(-1), 0);
  EXPECT_EQ(curve.Evaluate(1), 100);
  EXPECT_EQ(curve.Evaluate(3), -50);
  for (int i = 1; i <= 100; ++i) {
    const float time = static_cast<float>(i) / 100;
    EXPECT_GE(curve.Evaluate(time), curve.Evaluate(time - 0.01f) - 1e-4f) << time;
  }
}

TEST_F(AnimationTest, ATweenOfTwoLoopsGoesThereAndBack) {
  Node& node = Root().AddChild();
  const Tween tween = Tween::Scale(node, {2, 2}, {4, 4}, {.duration = 0.1f, .loops = 2});
  EXPECT_EQ(node.scale.x, 2);
  // Six steps reach the far end of the first loop, and seven more go past the end of the second,
  // where the tween has returned to 2 and ended.
  Step(6);
  EXPECT_NEAR(node.scale.x, 4, 0.01f);
  Step(7);
  EXPECT_EQ(node.scale.x, 2);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(AnimationTest, AnAnimatorUsesATriggerOnceAndRestoresWhatTheNextClipLeavesAlone) {
  Node& node = Root().AddChild({.rotation = 5});
  auto& animator = node.Add<Animator>(
      std::vector<Clip>{{.name = "Fly", .loop = true},
                        {.name = "Hit", .tracks = {{&node.rotation, {{0, 90}, {0.2f, 90}}}}},
                        {.name = "Back"}},
      std::vector<Animator::Transition>{{.to = "Hit", .parameter = "hit", .blend = 0},
                                        {.from = "Hit", .to = "Fly"},
                                        {.from = "Fly", .to = "Back", .parameter = "move", .value = 2}});

  // Both parameters are set before the first step, yet Hit has to come first. Hit then leads to
  // Fly without a condition, and Fly to Back because "move" is 2. Were the trigger not used up,
  // Hit would start again from there. Back has no track for the rotation, so it returns from 90 to
  // 5.
  animator.SetTrigger("hit");
  animator.SetInteger("move", 2);
  Step(6);
  EXPECT_EQ(node.rotation, 90);
  StepSeconds(0.5f);
  EXPECT_EQ(animator.CurrentClip(), "Back");
  EXPECT_EQ(node.rotation, 5);
  EXPECT_EQ(ErrorOf([&] { animator.SetTrigger("hot"); }), "There is no animator parameter 'hot'");
}

}  // namespace
}  // namespace dizerod
