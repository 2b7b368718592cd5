#pragma once

#include "Engine/Scene/Node.h"

namespace dizerod {

// Lines the active children up, each at its own size, and can size its node to hold them.
class StackLayout : public Script {
 public:
  enum class Axis { Vertical, Horizontal };

  struct Settings {
    Axis axis = Axis::Vertical;
    float spacing = 0;
    Insets padding;
    // Where the children stand when there is room to spare: (0, 1) is top left.
    Vec2 alignment{0.5f, 0.5f};
    // The children span the node across the axis.
    bool stretch = false;
    bool fitWidth = false;
    bool fitHeight = false;
    // A fitted node is never smaller than this.
    Vec2 minSize;
  };

  explicit StackLayout(const Settings& settings) : settings(settings) {}

  Settings settings;

 private:
  void OnLayout() override;
  void StretchChildren(int across) const;
};

// Places the active children in rows of equal cells from the top, centred, and sizes its node's
// height to hold them.
class GridLayout : public Script {
 public:
  struct Settings {
    int columns = 1;
    Vec2 cellSize;
    Vec2 spacing;
    Insets padding;
    // Also centres a row that is not full.
    bool centerLastRow = false;
  };

  explicit GridLayout(const Settings& settings) : settings(settings) {}

  Settings settings;

 private:
  void OnLayout() override;
};

}  // namespace dizerod
