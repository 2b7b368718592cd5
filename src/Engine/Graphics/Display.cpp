#include "Engine/Graphics/Display.h"

#include "Engine/Graphics/Renderer.h"
#include "Engine/Tasks/Scheduler.h"

namespace dizerod {

void Display::Compose(Node& root, bool isShown) {
  root.UpdateLayout();
  scene = &root;
  isListCurrent = wasShown = isShown;
  if (isShown) canvas.DrawScene(root);
}

Sprite Display::CaptureScreen() {
  if (scene && !std::exchange(isListCurrent, true)) canvas.DrawScene(*scene);
  // A capture is only seen sharp for a moment, so a phone need not spend its full resolution on it.
  constexpr int kMaxWidth = 1280;
  return {renderer ? renderer->Capture(List(), kMaxWidth) : nullptr, List().screenSize};
}

Sprite Display::Blur(const Sprite& capture) {
  return renderer ? Sprite(renderer->Blur(capture.Region().texture), capture.Size()) : capture;
}

Task<> NextRefresh(CancellationToken token) {
  const std::uint64_t now = Display::Current().Refresh();
  while (Display::Current().Refresh() == now) co_await NextFrame(FramePoint::Beginning, token);
}

}  // namespace dizerod
