/*
 * Positions the active children of a node and fits the node's size around them. Both layouts work
 * in the same order: measure the content, resize the node, and only then take the padded room from
 * its rectangle, since the resize changes it. Children are placed by their lower left corner with
 * y pointing up, so the first row or the top of a stack has the largest y.
 */
#include "Engine/UI/Layouts.h"

namespace dizerod {
namespace {

int CountActiveChildren(const Node& node) {
  const auto children = node.Children();
  return static_cast<int>(
      std::count_if(children.begin(), children.end(), [](const auto& child) { return child->IsActive(); }));
}

Rect Inside(const Rect& rect, const Insets& padding) {
  return {rect.min + Vec2{padding.left, padding.bottom}, rect.max - Vec2{padding.right, padding.top}};
}

void PlaceCorner(Node& child, Vec2 lowerLeft) {
  // The local position is that of the pivot, so the corner is shifted by the pivot's share of the
  // size.
  child.SetLocalPosition(lowerLeft + child.Size() * child.pivot);
}

}  // namespace

// Stretched children follow the node through their anchors; only one that was not stretched before
// has to be laid out again for its new width.
void StackLayout::StretchChildren(int across) const {
  // With anchors spanning the node, size is the difference from the node's own: paddings of 10 on
  // both sides give -20, so a node 300 wide has children 280 wide.
  const float size = -settings.padding.Total()[across];
  for (const auto& child : GetNode().Children()) {
    if (child->anchor.max[across] - child->anchor.min[across] == 1 && child->size[across] == size) continue;
    child->anchor.min[across] = 0;
    child->anchor.max[across] = 1;
    child->size[across] = size;
    child->UpdateLayout();
  }
}

void StackLayout::OnLayout() {
  Node& node = GetNode();
  const int along = settings.axis == Axis::Horizontal ? 0 : 1;
  const int across = 1 - along;
  // Comes before the measuring, because a new width can change a child's height.
  if (settings.stretch) StretchChildren(across);

  Vec2 content;
  // Three children have two gaps; the max keeps an empty stack from counting -1.
  content[along] = settings.spacing * static_cast<float>(std::max(CountActiveChildren(node) - 1, 0));
  for (const auto& child : node.Children()) {
    if (!child->IsActive()) continue;
    content[along] += child->Size()[along];
    content[across] = std::max(content[across], child->Size()[across]);
  }

  const Vec2 fitted = content + settings.padding.Total();
  // The difference is added because size may be relative to anchors: a node that measures 300 and
  // needs 340 grows by 40, whatever its size field holds.
  if (settings.fitWidth) node.size.x += std::max(fitted.x, settings.minSize.x) - node.Size().x;
  if (settings.fitHeight) node.size.y += std::max(fitted.y, settings.minSize.y) - node.Size().y;

  const Rect room = Inside(node.LocalRect(), settings.padding);
  const float start = (room.min + (room.Size() - content) * settings.alignment)[along];
  float used = 0;
  for (const auto& child : node.Children()) {
    if (!child->IsActive()) continue;
    const Vec2 size = child->Size();
    Vec2 corner = room.min + (room.Size() - size) * settings.alignment;
    // Vertical stacks fill from the top. With content 100 high and spacing 10, a first child of 30
    // sits at 70, and a second of 20 at 100 - 40 - 20 = 40.
    corner[along] = start + (settings.axis == Axis::Horizontal ? used : content.y - used - size.y);
    PlaceCorner(*child, corner);
    used += size[along] + settings.spacing;
  }
}

void GridLayout::OnLayout() {
  Node& node = GetNode();
  const int count = CountActiveChildren(node);
  // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. The column count must not be
  // zero.
  const int rows = (count + settings.columns - 1) / settings.columns;
  const Vec2 pitch = settings.cellSize + settings.spacing;
  // The last row has no gap below it: 3 rows of 50 with spacing 10 take 180 - 10 = 170. Without
  // rows the result would be negative, hence the max.
  const float height = std::max(pitch.y * static_cast<float>(rows) - settings.spacing.y, 0.0f);
  node.size.y += height + settings.padding.Total().y - node.Size().y;

  const Rect room = Inside(node.LocalRect(), settings.padding);
  int index = 0;
  for (const auto& child : node.Children()) {
    if (!child->IsActive()) continue;
    const int row = index / settings.columns;
    const int column = index++ % settings.columns;
    // With 7 children in 3 columns, row 2 has min(3, 7 - 6) = 1 cell, which is then centred alone.
    const int inRow = settings.centerLastRow ? std::min(settings.columns, count - row * settings.columns)
                                             : settings.columns;
    const float left = room.Center().x - (pitch.x * static_cast<float>(inRow) - settings.spacing.x) / 2;
    child->anchor = Anchors::Center;
    // The child is laid out again only if its size really changed.
    if (std::exchange(child->size, settings.cellSize) != settings.cellSize) child->UpdateLayout();
    PlaceCorner(*child, Vec2{left, room.max.y - settings.cellSize.y} + pitch * Vec2{column, -row});
  }
}

}  // namespace dizerod
