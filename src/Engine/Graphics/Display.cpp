#include "Engine/Graphics/Display.h"

#include "Engine/Graphics/Renderer.h"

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

}  // namespace dizerod
