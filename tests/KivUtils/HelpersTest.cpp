/*
 * Drives fades, waits, asset loads and packs of files still on their way, frame by frame on a real
 * engine. Loads hang under one node and are waited on through one cancellation source, so a test
 * can destroy the parent or cancel the wait between two frames and see what is left. Time passes
 * only in steps, so a check made before one shows what a call does at once. The list of coming
 * packs is static, so the tests that set it hand an Undoer the call that clears it.
 */
#include <filesystem>
#include <fstream>

#include "Engine/Storage/AssetFiles.h"
#include "KivUtils/AssetHandleExtensions.h"
#include "KivUtils/FadeExtensions.h"
#include "KivUtils/TaskHelpers.h"
#include "Support/EngineTest.h"

namespace dizerod {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class HelpersTest : public EngineTest {
 protected:
  Task<Ref<Node>> Load(const std::string& address) {
    return AssetHandleExtensions::WaitLoaded(engine->catalog.InstantiateAsync(address, node), false,
                                             source.Token());
  }

  // Root() reads the engine, which the base constructor has already started by the time this
  // member is made.
  Node& node = Root().AddChild();
  CancellationSource source;
};

TEST_F(HelpersTest, WaitGivesUpWithItsTokenWhileTheTaskGoesOn) {
  // The token goes to the wait alone and the fade gets an empty one, so cancelling ends the wait
  // at once while the fade runs out: 0.2 s is 12 frames, twice what it needs.
  const Task<> wait = AsyncTaskExtensions::Wait(FadeExtensions::FadeOut(node, 0.1f, {}), source.Token());
  source.Cancel();
  EXPECT_TRUE(wait.IsCanceled());
  StepSeconds(0.2f);
  EXPECT_EQ(node.alpha, 0);
}

TEST_F(HelpersTest, ListenCancelCallsBackOnlyWhileItsConditionHolds) {
  Strings calls;
  CancellationTokenHelper::ListenCancel([&] { calls.push_back("held"); }, [] { return true; },
                                        source.Token());
  CancellationTokenHelper::ListenCancel([&] { calls.push_back("over"); }, [] { return false; },
                                        source.Token());
  Step();
  source.Cancel();
  EXPECT_THAT(calls, ElementsAre("held"));
}

TEST_F(HelpersTest, AFadeHoldsThroughItsDelayThenMovesLinearlyAndStaysWhenCancelled) {
  const Task<> fade = FadeExtensions::FadeIn(node, 0.5f, 1, source.Token());
  EXPECT_EQ(node.alpha, 0);
  StepSeconds(0.9f);
  EXPECT_EQ(node.alpha, 0);
  // With the 0.9 s before, this makes 1.25 s: 0.25 s past the delay of 1 s, which is half of the
  // 0.5 s fade, hence an alpha of 0.5.
  StepSeconds(0.35f);
  source.Cancel();
  // Ten more frames would have brought a fade that was still running to about 0.83.
  Step(10);
  EXPECT_NEAR(node.alpha, 0.5f, 0.001f);
  EXPECT_TRUE(fade.IsCanceled());
}

TEST_F(HelpersTest, AFadeOfNoDurationJumpsToItsTarget) {
  EXPECT_TRUE(FadeExtensions::FadeOut(node, 0, {}).IsDone());
  EXPECT_EQ(node.alpha, 0);

  FadeExtensions::FadeIn(node, 0, 0.04f, {}).Forget();
  // The delay of 0.04 s ends between the second frame, at 0.033 s, and the third, at 0.05 s, where
  // the alpha jumps.
  for (const float expected : {0.0f, 0.0f, 1.0f}) {
    Step();
    EXPECT_EQ(node.alpha, expected);
  }
}

TEST_F(HelpersTest, ALoadArrivesInTheNextFrameOrIsReleasedAfterACancellation) {
  engine->catalog.Register("Popup", [](Node& /*root*/) {});
  Task<Ref<Node>> loaded = Load("Popup");
  EXPECT_FALSE(loaded.IsDone());
  Step();
  EXPECT_FALSE(loaded.GetResult()->IsActive());

  const Task<Ref<Node>> abandoned = Load("Popup");
  source.Cancel();
  EXPECT_TRUE(abandoned.IsCanceled());
  Step();
  // Only the popup of the first load is left; the abandoned one does not stay under the parent.
  EXPECT_EQ(node.ChildCount(), 1);
}

// As on the web, where what the title does not need comes while it plays, in packs.
TEST_F(HelpersTest, ALoadThatNeedsAFileStillComingIsBuiltAgainOnceItsPackHasArrived) {
  const std::vector<std::string> files = {"coming-in-a-test-1.txt", "coming-in-a-test-2.txt",
                                          "coming-in-a-test-3.txt"};
  const auto forget = [&] {
    for (const std::string& file : files) std::filesystem::remove(AssetFiles::PathOf(file));
    AssetFiles::SetComing({});
  };
  // Files that an interrupted run left on the disk would count as arrived, so they go first. The
  // lambda holds `files` by reference, so `files` has to outlive the Undoer below.
  forget();
  const Undoer arrivals(forget);
  // The map's pack, then one that comes later and that the map does not need.
  AssetFiles::SetComing({{files[0], files[1]}, {files[2]}});
  int builds = 0;
  engine->catalog.Register("Title", [](Node& /*root*/) {});
  engine->catalog.Register("Map", [&](Node& root) {
    // The child is added before the need is stated, so a half-built attempt that was kept would
    // show up as an extra child.
    ++builds;
    root.AddChild({.name = "backdrop"});
    AssetFiles::Need(files[0]);
  });

  // Its own file is in, and the rest of its pack, which it shows too, is not.
  std::ofstream(AssetFiles::PathOf(files[0])) << "in";
  const Task<Ref<Node>> title = Load("Title");
  Task<Ref<Node>> map = Load("Map");
  Step(3);
  EXPECT_TRUE(title.IsDone());
  EXPECT_FALSE(map.IsDone());
  EXPECT_EQ(node.ChildCount(), 1);
  EXPECT_THAT(AssetFiles::Wanted(), ElementsAre(0));

  // The temporary stream closes at the end of the statement, so the file is complete before the
  // next frame looks for it.
  std::ofstream(AssetFiles::PathOf(files[1])) << "in";
  Step();
  ASSERT_TRUE(map.IsDone());
  EXPECT_EQ(map.GetResult()->ChildCount(), 1);
  // One attempt stopped short and one succeeded; the waiting frames in between did not build it
  // again.
  EXPECT_EQ(builds, 2);
  EXPECT_FALSE(AssetFiles::HaveAllArrived());
  EXPECT_THAT(AssetFiles::Wanted(), ElementsAre());
}

// The page says how many of each pack it has written, in their order, and never takes back what it said.
TEST_F(HelpersTest, TheFilesThatThePageSaysItHasWrittenHaveArrived) {
  const Undoer arrivals([] { AssetFiles::SetComing({}); });
  AssetFiles::SetComing({{"written-by-the-page-1.txt", "written-by-the-page-2.txt"}, {"written-later.txt"}});
  // The first number is the pack, the second how many of its files are written, counted from the
  // front. This test puts no file on the disk, so the count alone makes one exist.
  AssetFiles::KnowArrived(0, 1);
  EXPECT_FALSE(AssetFiles::HasArrived(0));
  EXPECT_TRUE(AssetFiles::Exists("written-by-the-page-1.txt"));
  EXPECT_FALSE(AssetFiles::Exists("written-by-the-page-2.txt"));
  AssetFiles::KnowArrived(1, 1);
  EXPECT_TRUE(AssetFiles::HasArrived(1));
  EXPECT_FALSE(AssetFiles::HaveAllArrived());
  AssetFiles::KnowArrived(0, 2);
  EXPECT_TRUE(AssetFiles::HaveAllArrived());
  AssetFiles::KnowArrived(0, 0);
  EXPECT_TRUE(AssetFiles::HaveAllArrived());
  AssetFiles::KnowArrived(0, 5);
  EXPECT_TRUE(AssetFiles::HaveAllArrived());
}

TEST_F(HelpersTest, AFailedLoadIsLoggedAndFailsItsWait) {
  Task<Ref<Node>> missing = Load("Nothing");
  Step();
  EXPECT_EQ(ErrorOf([&] { missing.GetResult(); }), "Asset 'Nothing' did not load");
  // Taking the errors also empties the list; left in it, they would fail the test in the fixture's
  // destructor.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'Nothing'"), "Can't load dizerod::Node"));
}

TEST_F(HelpersTest, ALoadWhoseParentIsDestroyedIsCanceledAndSaysWhy) {
  engine->catalog.Register("Popup", [](Node& /*root*/) {});
  const Task<Ref<Node>> orphan = Load("Popup");
  node.Destroy();
  Step();
  EXPECT_TRUE(orphan.IsCanceled());
  EXPECT_THAT(logged, ElementsAre("'Popup' was not made: its parent was destroyed"));
}

}  // namespace
}  // namespace dizerod
