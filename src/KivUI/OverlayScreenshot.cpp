/*
 * Captures the screen as a popup's backdrop and fades a blurred copy in over the sharp one.
 */
#include "KivUI/OverlayScreenshot.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Tasks/Scheduler.h"

namespace dizerod {

void OverlayScreenshot::OnCreate() {
  image->GetNode().SetActive(false);
  blurImage->GetNode().SetActive(false);
}

// Completes once the fade has started, without waiting for its end.
Task<> OverlayScreenshot::Initialize(CancellationToken token) {
  co_await WaitFor(FramePoint::EndOfFrame, token);
  // Both images are still inactive at this point, which keeps them out of the capture.
  image->sprite = Display::Current().CaptureScreen();
  blurImage->sprite = Display::Current().Blur(image->sprite);
  image->GetNode().SetActive(true);
  blurImage->GetNode().SetActive(true);

  // Once the sharp picture is covered, it is neither drawn nor kept.
  Tween::Alpha(*blurImage, 0, 1, {.duration = blurSeconds}).OnComplete([this] {
    image->GetNode().isHidden = true;
    image->sprite = {};
  });
}

}  // namespace dizerod
