/*
 * Turns the scene into one list of triangles in world space, walking it depth first so that later
 * shapes lie on top. Each node hands its frame, clip and alpha down, and `state` holds them for
 * the script that is drawing. Shapes end in DrawPolygon, which adds to the last batch where it
 * can. Children with a positive draw order wait in `deferred` until the nearest sorting root above
 * them, or else the whole scene, has been walked.
 */
#include "Engine/Graphics/Canvas.h"

namespace dizerod {

void Canvas::DrawScene(const Node& root) {
  list.screenSize = root.Size();
  list.vertices.clear();
  list.indices.clear();
  list.batches.clear();
  coveredUpTo.reset();
  DrawNode(root, {.clip = root.LocalRect()});
  DrawDeferred(0);
}

void Canvas::DrawNode(const Node& node, const State& parentState) {
  State own{node.FrameIn(parentState.frame), parentState.clip, parentState.alpha * node.alpha};
  for (const auto& script : node.Scripts()) {
    if (!script->IsRunning()) continue;
    // Set afresh for each script, as the one before may have changed the transform or the
    // modifier.
    state = own;
    modifier = nullptr;
    script->OnDraw(*this);
  }

  // Only after the scripts, so that it binds the children and not the node's own drawing.
  if (node.clipsChildren) own.clip = own.clip.Intersection(own.frame.transform.Apply(own.frame.rect));
  const size_t firstDeferred = deferred.size();
  for (const auto& child : node.Children()) {
    if (!child->IsActiveInHierarchy() || child->isHidden || child->alpha <= 0) continue;
    if (child->drawOrder > 0) {
      deferred.push_back({child.get(), own});
    } else {
      DrawNode(*child, own);
    }
  }
  if (node.isSortingRoot) DrawDeferred(firstDeferred);
}

// There are only a few, and drawing one may defer more, so the lowest is searched for each time.
void Canvas::DrawDeferred(size_t first) {
  while (deferred.size() > first) {
    // Of equal orders the first is found, so those keep the order of the tree.
    const auto lowest = std::min_element(
        deferred.begin() + static_cast<std::ptrdiff_t>(first), deferred.end(),
        [](const Deferred& a, const Deferred& b) { return a.node->drawOrder < b.node->drawOrder; });
    // A copy, as drawing the node may add to the vector and move its elements.
    const Deferred next = *lowest;
    deferred.erase(lowest);
    DrawNode(*next.node, next.parentState);
  }
}

void Canvas::Cover() {
  if (state.alpha >= 1) coveredUpTo = list.vertices.size();
}

void Canvas::DrawRect(const Rect& rect, const TextureRegion& region, Color color, const Rect& part) {
  const Rect uv{region.uv.At(part.min), region.uv.At(part.max)};
  std::array<MeshVertex, 4> corners{{{rect.min, color, uv.min},
                                     {{rect.max.x, rect.min.y}, color, {uv.max.x, uv.min.y}},
                                     {rect.max, color, uv.max},
                                     {{rect.min.x, rect.max.y}, color, {uv.min.x, uv.max.y}}}};
  DrawPolygon(region.texture, corners);
}

void Canvas::DrawPolygon(const std::shared_ptr<const Texture>& texture, std::span<MeshVertex> vertices) {
  // Before the transform, so the modifier sees the node's own space. There must be three vertices
  // or more.
  if (modifier) modifier->ModifyMesh(NodeRect(), vertices);

  for (MeshVertex& vertex : vertices) vertex.position = state.frame.transform.Apply(vertex.position);
  Rect bounds{vertices[0].position, vertices[0].position};
  for (const MeshVertex& vertex : vertices) bounds.Include(vertex.position);
  if (!bounds.Overlaps(state.clip)) return;

  DrawList::Batch& batch = BatchFor(texture, static_cast<int>(list.vertices.size()));
  for (const auto& [position, color, uv] : vertices) {
    const std::uint8_t alpha = ToByte(color.a * state.alpha);
    list.vertices.push_back({position, {ToByte(color.r), ToByte(color.g), ToByte(color.b), alpha}, uv});
    if (alpha < 255) batch.isOpaque = false;
  }
  const int first = batch.vertexCount;
  const int count = static_cast<int>(vertices.size());
  // Four corners give 0 1 2 and 0 2 3; in a batch that already has four vertices, 4 5 6 and 4 6 7.
  for (int i = 1; i + 1 < count; ++i) {
    for (const int corner : {0, i, i + 1}) list.indices.push_back(first + corner);
  }
  batch.vertexCount += count;
  batch.indexCount += 3 * (count - 2);
}

DrawList::Batch& Canvas::BatchFor(const std::shared_ptr<const Texture>& texture, int firstVertex) {
  // Only the last batch can be joined: adding to an earlier one would change the drawing order.
  if (list.batches.empty() || list.batches.back().texture != texture ||
      list.batches.back().clip != state.clip) {
    list.batches.push_back({.texture = texture,
                            .clip = state.clip,
                            .isOpaque = !texture || texture->isOpaque,
                            .firstVertex = firstVertex,
                            .firstIndex = static_cast<int>(list.indices.size())});
  }
  return list.batches.back();
}

}  // namespace dizerod
