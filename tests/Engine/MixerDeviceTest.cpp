/*
 * Plays music and effects through the mixer into a raw sound file, then measures loudness and
 * timing in what was written. Tests wait on the mixer's own clock, which counts seconds of sound
 * and so also gives the place in the file, however fast the card runs. Where the file is not
 * enough, they ask SDL_mixer for the position and length of the current music. Reading the file
 * closes the mixer, so times have to be taken from its clock before that.
 */
#include "Engine/Audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>

#include "Support/EngineTest.h"

namespace dizerod {
namespace {

constexpr int kRate = 44100;

// The real mixer, on a sound card that writes what it is given to a file as fast as it can.
class MixerDeviceTest : public EngineTest {
 protected:
  // The mixer is made after the variables are set, but it opens the card only once it is used.
  // That is why a test can still change the driver or the delay at its start.
  MixerDeviceTest() {
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    SDL_setenv("SDL_DISKAUDIODELAY", "1", 1);
    mixer.emplace();
  }
  ~MixerDeviceTest() override { std::filesystem::remove(output); }

  // Updates before each look at the condition, so that it sees the current state. There is no time
  // limit: a condition that never comes true hangs the test.
  void UpdateUntil(const std::function<bool()>& condition) {
    for (mixer->Update(true); !condition(); mixer->Update(true)) SDL_Delay(1);
  }
  void UpdateFor(double seconds) {
    const double end = mixer->Now() + seconds;
    UpdateUntil([&] { return mixer->Now() >= end; });
  }

  // The -1 keeps a wait such as "position > 2" going while no music plays.
  static double StreamPosition() { return Mix_PlayingMusic() ? Mix_GetMusicPosition(nullptr) : -1; }

  // Closes the sound card, and returns the larger side of each frame that it played, at full scale 1.
  std::vector<float> Played() {
    // Closing comes first so that the file is complete when its size is taken. The mixer is gone
    // from here on, and its clock with it.
    mixer.reset();
    std::ifstream file(output, std::ios::binary);
    std::vector<std::int16_t> samples(std::filesystem::file_size(output) / sizeof(std::int16_t));
    file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    std::vector<float> frames;
    // Samples come in pairs, left and right. They widen to int before abs, so -32768 becomes 32768
    // and gives exactly 1.
    for (size_t i = 0; i + 1 < samples.size(); i += 2)
      frames.push_back(static_cast<float>(std::max(std::abs(samples[i]), std::abs(samples[i + 1]))) / 32768);
    return frames;
  }

  // The stretches, in seconds, that sound, apart by at least a tenth of a second of silence.
  static std::vector<std::pair<double, double>> Sounds(const std::vector<float>& frames) {
    std::vector<std::pair<double, double>> sounds;
    size_t last = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
      // The limit of 1e-4 is 3.3 steps of a 16-bit sample: a 3 counts as silence, a 4 as sound.
      if (frames[i] < 1e-4f) continue;
      // The end of 0 is a placeholder that the next line overwrites. A pause of up to 4410 frames
      // stays within one sound.
      if (sounds.empty() || i - last > kRate / 10) sounds.emplace_back(static_cast<double>(i) / kRate, 0);
      sounds.back().second = static_cast<double>(i) / kRate;
      last = i;
    }
    return sounds;
  }

  // The range must hold at least one frame and lie within the recording, as the result of
  // max_element is read unchecked. From 0.5 s means from frame 22050.
  static float Peak(const std::vector<float>& frames, double from, double to) {
    const auto begin = frames.begin() + static_cast<std::ptrdiff_t>(from * kRate);
    return *std::max_element(begin, frames.begin() + static_cast<std::ptrdiff_t>(to * kRate));
  }

  // The test's name keeps tests that run at the same time out of each other's files.
  std::string output =
      testing::TempDir() + "mixer-" + testing::UnitTest::GetInstance()->current_test_info()->name() + ".raw";
  std::optional<MixerDevice> mixer;
};

TEST_F(MixerDeviceTest, AChangeOfThemeFadesOutAndInWithoutAGap) {
  const auto menu = mixer->Start(AudioClip("main-theme"), 1, true);
  UpdateUntil([] { return Mix_PlayingMusic() != 0; });
  const auto begin = static_cast<size_t>((mixer->Now() + 0.2) * kRate);
  UpdateFor(2);
  const double change = mixer->Now();
  mixer->Adjust(menu, 0, true);
  mixer->Start(AudioClip("gameplay-theme"), 1, true);
  UpdateFor(2);
  // Closing the sound card may leave a silent buffer at the end.
  const auto end = static_cast<size_t>(mixer->Now() * kRate);
  const std::vector<float> played = Played();

  // The longest run of frames below -80 dBFS once the music has begun.
  size_t silence = 0;
  for (size_t i = 0, run = 0; i < end; ++i) {
    run = played[i] < 1e-4f ? run + 1 : 0;
    // A run that began before the starting point counts in full if it reaches past it. The limit
    // of 0.005 s allows 220 silent frames in a row.
    if (i > begin) silence = std::max(silence, run);
  }
  EXPECT_LT(static_cast<double>(silence) / kRate, 0.005);
  // Down to near silence, and back up, over a few hundred milliseconds.
  EXPECT_GT(Peak(played, change - 0.5, change), 0.1);
  // The window lies around 0.3 s after the change, where the old theme has faded out and the new
  // one is only beginning.
  EXPECT_LT(Peak(played, change + 0.27, change + 0.33), Peak(played, change - 0.5, change) / 4);
  EXPECT_GT(Peak(played, change + 0.8, change + 1.8), 0.1);
}

TEST_F(MixerDeviceTest, ASilencedThemeComesBackWhereItWouldBeAndTheOtherStartsFromItsBeginning) {
  const auto menu = mixer->Start(AudioClip("main-theme"), 1, true);
  UpdateUntil([] { return StreamPosition() > 2; });
  // The distance between the stream and the mixer's clock. It stays the same if the theme runs on
  // unheard: at position 2.0 and clock 2.1 it is -0.1, so at clock 6 the theme should be at 5.9.
  const double menuTime = StreamPosition() - mixer->Now();
  const double menuLength = Mix_MusicDuration(nullptr);

  mixer->Adjust(menu, 0, true);
  const auto stage = mixer->Start(AudioClip("gameplay-theme"), 1, true);
  const double change = mixer->Now();
  // The length tells which theme is loaded, which works only while the two differ in length.
  UpdateUntil([&] { return Mix_MusicDuration(nullptr) != menuLength; });
  // After the menu's fade-out.
  EXPECT_NEAR(StreamPosition(), mixer->Now() - change - 0.3, 0.05);
  UpdateUntil([] { return StreamPosition() > 3; });
  EXPECT_TRUE(mixer->IsPlaying(menu));

  mixer->Stop(stage);
  mixer->Adjust(menu, 1, true);
  UpdateUntil([&] { return Mix_MusicDuration(nullptr) == menuLength; });
  EXPECT_NEAR(StreamPosition(), menuTime + mixer->Now(), 0.05);
}

TEST_F(MixerDeviceTest, AThemeStartsFromItsBeginningHoweverLateTheFrameThatHearsIt) {
  // In real time, so that the mixer does not run far ahead while the test looks.
  SDL_setenv("SDL_DISKAUDIODELAY", "23", 1);
  mixer->Update(true);
  mixer->Start(AudioClip("main-theme"), 1, true);
  // No update runs in this time. A theme placed by the moment of its start would already be 0.3 s
  // in, over the limit below.
  SDL_Delay(300);
  UpdateUntil([] { return Mix_PlayingMusic() != 0; });
  EXPECT_LT(StreamPosition(), 0.15);
}

TEST_F(MixerDeviceTest, APileUpOfEffectsStaysUnderFullScaleAndTheSameClipTwiceSoundsAsOne) {
  // In real time, as two calls of one frame come within the same few milliseconds of sound.
  SDL_setenv("SDL_DISKAUDIODELAY", "23", 1);
  mixer->Update(true);
  mixer->PlayOnce(AudioClip("take-damage"), 1, 1);
  UpdateFor(0.5);
  mixer->PlayOnce(AudioClip("take-damage"), 1, 1);
  mixer->PlayOnce(AudioClip("take-damage"), 1, 1);
  UpdateFor(0.5);
  for (const char* name : {"take-damage", "boss-bee-shoot", "shield-broken", "enemy-bee-shoot", "boss-laugh",
                           "slingshot-shoot", "collect-special-material", "heal-sad-bee"})
    mixer->PlayOnce(AudioClip(name), 1, 1);
  UpdateFor(1.2);
  const std::vector<float> played = Played();

  const auto sounds = Sounds(played);
  // An assertion that stops the test, as the lines below index all three sounds: the clip alone,
  // the clip twice, and the pile-up.
  ASSERT_EQ(sounds.size(), 3);
  const float once = Peak(played, sounds[0].first, sounds[0].second);
  EXPECT_GT(once, 0.8f);
  // Two copies added together would be louder than one, so an equal peak shows that the second
  // call added nothing.
  EXPECT_NEAR(Peak(played, sounds[1].first, sounds[1].second), once, 0.01);
  EXPECT_GT(Peak(played, sounds[2].first, sounds[2].second), once);
  EXPECT_LT(*std::max_element(played.begin(), played.end()), 0.9f);
}

TEST_F(MixerDeviceTest, APitchChangesHowLongAnEffectLasts) {
  mixer->Update(true);
  mixer->PlayOnce(AudioClip("collect-material"), 1, 1);
  UpdateFor(0.5);
  mixer->PlayOnce(AudioClip("collect-material"), 1, 0.5f);
  UpdateFor(1);
  const auto sounds = Sounds(Played());
  ASSERT_EQ(sounds.size(), 2);
  // Half the pitch plays at half the speed, so a clip of 0.2 s would take 0.4 s.
  EXPECT_NEAR(sounds[1].second - sounds[1].first, 2 * (sounds[0].second - sounds[0].first), 0.01);
}

TEST_F(MixerDeviceTest, AVoiceThatStopsLoopingFinishesItsRound) {
  const auto laugh = mixer->Start(AudioClip("boss-laugh"), 1, true);
  UpdateFor(2);
  mixer->Adjust(laugh, 1, false);
  mixer->Update(true);
  EXPECT_TRUE(mixer->IsPlaying(laugh));
  UpdateUntil([&] { return !mixer->IsPlaying(laugh); });
  const double end = mixer->Now();
  UpdateFor(0.2);
  const std::vector<float> played = Played();
  // Had the voice been reported as finished too early, or begun another round, its sound would
  // show up in these 0.2 s.
  EXPECT_LT(Peak(played, end, end + 0.2), 1e-4f);
}

TEST_F(MixerDeviceTest, AClipTooLongForAnEffectIsReported) {
  mixer->Update(true);
  mixer->PlayOnce(AudioClip("main-theme"), 1, 1);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("main-theme.ogg as an effect")));
}

TEST_F(MixerDeviceTest, WithoutASoundCardAVoiceLastsAsLongAsItLoops) {
  // Opening the card fails with this driver name. The failure is logged once, and the effect
  // played afterwards adds no second message.
  SDL_setenv("SDL_AUDIODRIVER", "none", 1);
  const auto laugh = mixer->Start(AudioClip("boss-laugh"), 1, true);
  mixer->Update(true);
  mixer->PlayOnce(AudioClip("click"), 1, 1);
  EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr("without sound")));
  EXPECT_TRUE(mixer->IsPlaying(laugh));

  mixer->Adjust(laugh, 1, false);
  mixer->Update(true);
  // With no sound to finish, the voice ends at the first update after it stops looping, unlike one
  // on a working card.
  EXPECT_FALSE(mixer->IsPlaying(laugh));
}

}  // namespace
}  // namespace dizerod
