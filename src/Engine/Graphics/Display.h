#pragma once

#include "Engine/Core/Service.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Sprite.h"

namespace dizerod {

class Renderer;

// What was last drawn, and pictures of it.
class Display : public Service<Display> {
 public:
  // Without a renderer, frames are still composed and captures are blank.
  explicit Display(Renderer* renderer) : renderer(renderer) {}

  // Lays the scene out and builds its draw list.
  void Compose(Node& root);
  const DrawList& List() const { return canvas.List(); }
  bool IsDrawn() const { return renderer != nullptr; }

  // At the end of a frame, that frame.
  Sprite CaptureScreen();
  Sprite Blur(const Sprite& capture);

 private:
  Renderer* renderer;
  Canvas canvas;
};

}  // namespace dizerod
