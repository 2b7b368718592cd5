#pragma once

#include "Engine/Graphics/Text.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Tasks/Scheduler.h"

namespace dizerod {

// A way of showing a text letter by letter.
class BaseTextReveal : public std::enable_shared_from_this<BaseTextReveal> {
 public:
  virtual ~BaseTextReveal() = default;

  Task<> Reveal(Ref<Text> text, std::chrono::milliseconds delay, bool canSkipByTouch,
                CancellationToken token) const;

 protected:
  // `total` counts the markup too.
  virtual Task<> RunReveal(Ref<Text> text, int total, bool canSkipByTouch, CancellationToken token) const = 0;
};

// Keeps its pace whatever the frame rate; a tap speeds it up.
class TextRevealByDelay : public BaseTextReveal {
 public:
  explicit TextRevealByDelay(float delaySeconds = 0.05f, float skipDelaySeconds = 0.01f)
      : delaySeconds(delaySeconds), skipDelaySeconds(skipDelaySeconds) {}

 private:
  Task<> RunReveal(Ref<Text> text, int total, bool canSkipByTouch, CancellationToken token) const override;

  float delaySeconds;
  float skipDelaySeconds;
};

// At most one letter a frame; a tap shows the rest.
class TextRevealCharByChar : public BaseTextReveal {
 public:
  explicit TextRevealCharByChar(float delaySeconds = 0.05f) : delaySeconds(delaySeconds) {}

 private:
  Task<> RunReveal(Ref<Text> text, int total, bool canSkipByTouch, CancellationToken token) const override;

  float delaySeconds;
};

class SmartText : public Text {
 public:
  using Text::Text;

  // Without one, a message shows whole at once.
  std::shared_ptr<const BaseTextReveal> textReveal;

  Task<> Reveal(const std::string& message, std::chrono::milliseconds delay, const CancellationToken& token,
                bool canSkipByTouch = true);
  Task<> FadeIn(const CancellationToken& token, float duration = 0.25f);
};

}  // namespace dizerod
