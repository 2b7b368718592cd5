#pragma once

#include <string>
#include <vector>

#include "Engine/Animation/Curve.h"
#include "Engine/Scene/Node.h"

namespace dizerod {

// Curves that drive numbers of one template, such as `&wing.rotation` or `&face.alpha`.
struct Clip {
  struct Track {
    float* target;
    Curve curve;
  };

  std::string name;
  bool loop = false;
  // In a loop, each track repeats at its own length.
  std::vector<Track> tracks;

  // The longest track's.
  float Length() const;
  float ValueAt(const Track& track, float time) const noexcept;
  void Apply(float time) const noexcept;
};

// Plays one clip while its node is active.
class ClipPlayer : public Script {
 public:
  // A looping clip plays from the start of the node's life, each player at a phase of its own.
  explicit ClipPlayer(Clip clip, bool playOnEnable = false);

  // From the beginning.
  void Play();
  void Stop() { isPlaying = false; }
  bool IsPlaying() const { return isPlaying && IsRunning(); }

 private:
  void OnEnable() override;
  void OnAnimate(float deltaTime) override;

  Clip clip;
  bool playOnEnable;
  bool isPlaying = false;
  float time = 0;
};

}  // namespace dizerod
