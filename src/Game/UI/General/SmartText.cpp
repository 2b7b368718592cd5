/*
 * Shows a message letter by letter by raising the text's count of visible characters.
 * SmartText::Reveal sets the text and hands over to `textReveal`, whose common Reveal hides
 * everything, waits, counts the characters and lets RunReveal pace them. A tap shortens the delay
 * or ends the pacing, depending on the style.
 */
#include "Game/UI/General/SmartText.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Input/Input.h"
#include "Game/App/AudioManager.h"
#include "Game/App/Provider.h"
#include "Game/UI/Extensions/Extensions.h"

namespace dizerod {
namespace {

bool HearTap(bool canSkipByTouch) {
  if (!canSkipByTouch || !Input::Current().WasPointerPressed()) return false;
  Provider::Instance().AudioManager().PlayClick();
  return true;
}

}  // namespace

Task<> BaseTextReveal::Reveal(Ref<Text> text, std::chrono::milliseconds delay, bool canSkipByTouch,
                              CancellationToken token) const {
  text->maxVisibleCharacters = 0;
  co_await Delay(delay, token);
  // Counts code points rather than bytes, since an accented letter takes more than one byte in
  // UTF-8.
  const auto total = static_cast<int>(DecodeUtf8(text->GetText()).size());
  co_await RunReveal(text, total, canSkipByTouch, token);
  // Completes a reveal that a tap cut short, and brings back a last step that went past the total.
  text->maxVisibleCharacters = total;
}

Task<> TextRevealByDelay::RunReveal(Ref<Text> text, int total, bool canSkipByTouch,
                                    CancellationToken token) const {
  float delay = delaySeconds;
  double stepStart = Clock::Current().Now();
  while (text->maxVisibleCharacters < total) {
    if (HearTap(canSkipByTouch)) delay = skipDelaySeconds;
    const double elapsed = Clock::Current().Now() - stepStart;
    if (elapsed < delay) {
      co_await NextFrame(FramePoint::Update, token);
    } else {
      // Rounding up makes up for slow frames: 0.12 s at a delay of 0.05 is 2.4 steps, so 3 letters
      // appear. The delay must be above zero, as it divides.
      text->maxVisibleCharacters += static_cast<int>(std::ceil(elapsed / delay));
      stepStart = Clock::Current().Now();
    }
  }
}

Task<> TextRevealCharByChar::RunReveal(Ref<Text> text, int total, bool canSkipByTouch,
                                       CancellationToken token) const {
  double stepStart = Clock::Current().Now();
  // A tap only leaves the loop; Reveal then shows the rest.
  while (text->maxVisibleCharacters < total && !HearTap(canSkipByTouch)) {
    if (Clock::Current().Now() - stepStart < delaySeconds) {
      co_await NextFrame(FramePoint::Update, token);
    } else {
      ++text->maxVisibleCharacters;
      // Time beyond the delay is dropped, so a frame of 0.2 s still adds a single letter.
      stepStart = Clock::Current().Now();
    }
  }
}

Task<> SmartText::Reveal(const std::string& message, std::chrono::milliseconds delay,
                         const CancellationToken& token, bool canSkipByTouch) {
  SetText(message);
  // Without a `textReveal`, the delay is skipped as well.
  return textReveal ? textReveal->Reveal(*this, delay, canSkipByTouch, token) : Task<>();
}

Task<> SmartText::FadeIn(const CancellationToken& token, float duration) {
  return TweenTaskExtensions::ToTask(Tween::Alpha(*this, 0, 1, {.duration = duration}), token);
}

}  // namespace dizerod
