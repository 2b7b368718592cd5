#include "Engine/Audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "Support/EngineTest.h"

namespace dizerod {
namespace {

// The real mixer, on a sound card that discards what it is given as fast as it can.
class MixerDeviceTest : public EngineTest {
 protected:
  MixerDeviceTest() {
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    SDL_setenv("SDL_DISKAUDIODELAY", "1", 1);
  }

  void UpdateUntil(const std::function<bool()>& condition) {
    for (mixer.Update(); !condition(); mixer.Update()) SDL_Delay(1);
  }

  static double StreamPosition() { return Mix_PlayingMusic() ? Mix_GetMusicPosition(nullptr) : -1; }

  MixerDevice mixer;
};

TEST_F(MixerDeviceTest, ASilencedThemeLendsTheStreamAndComesBackWhereItWouldBe) {
  const auto menu = mixer.Start(AudioClip("main-theme"), 1, true);
  UpdateUntil([] { return StreamPosition() > 2; });
  mixer.SetPaused(true);
  const double menuTime = StreamPosition();
  const double menuLength = Mix_MusicDuration(nullptr);

  mixer.Adjust(menu, 0, true);
  const auto stage = mixer.Start(AudioClip("gameplay-theme"), 1, true);
  mixer.Update();
  EXPECT_NE(Mix_MusicDuration(nullptr), menuLength);
  mixer.SetPaused(false);
  UpdateUntil([] { return StreamPosition() > 3; });
  mixer.SetPaused(true);
  const double stageTime = StreamPosition();
  EXPECT_TRUE(mixer.IsPlaying(menu));

  mixer.Stop(stage);
  mixer.Adjust(menu, 1, true);
  mixer.Update();
  EXPECT_EQ(Mix_MusicDuration(nullptr), menuLength);
  EXPECT_NEAR(StreamPosition(), menuTime + stageTime, 1);
}

TEST_F(MixerDeviceTest, AVoiceThatStopsLoopingFinishesItsRound) {
  const auto laugh = mixer.Start(AudioClip("boss-laugh"), 1, true);
  mixer.Start(AudioClip("main-theme"), 1, true);
  UpdateUntil([] { return StreamPosition() > 4; });
  mixer.SetPaused(true);
  mixer.Update();

  mixer.Adjust(laugh, 1, false);
  mixer.Update();
  EXPECT_TRUE(mixer.IsPlaying(laugh));
  mixer.SetPaused(false);
  UpdateUntil([&] { return !mixer.IsPlaying(laugh); });
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerDeviceTest, AClipTooLongForAnEffectIsReported) {
  mixer.Update();
  mixer.PlayOnce(AudioClip("main-theme"), 1);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("main-theme.ogg as an effect")));
}

TEST_F(MixerDeviceTest, WithoutASoundCardAVoiceLastsAsLongAsItLoops) {
  SDL_setenv("SDL_AUDIODRIVER", "none", 1);
  const auto laugh = mixer.Start(AudioClip("boss-laugh"), 1, true);
  mixer.Update();
  mixer.PlayOnce(AudioClip("click"), 1);
  EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr("without sound")));
  EXPECT_TRUE(mixer.IsPlaying(laugh));

  mixer.Adjust(laugh, 1, false);
  mixer.Update();
  EXPECT_FALSE(mixer.IsPlaying(laugh));
}

}  // namespace
}  // namespace dizerod
