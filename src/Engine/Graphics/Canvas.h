#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Node.h"

namespace dizerod {

// One frame's triangles, in drawing order.
struct DrawList {
  struct Vertex {
    // In world space.
    Vec2 position;
    std::array<std::uint8_t, 4> color{};
    Vec2 uv;
  };

  // One draw call. Its indices count from its first vertex.
  struct Batch {
    // None for plain colour.
    std::shared_ptr<const Texture> texture;
    Rect clip;
    bool isOpaque = true;
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
  };

  Vec2 screenSize;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;
};

// A corner of a shape, in the space of the node that draws it.
struct MeshVertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

// Recolours or moves the vertices of a graphic.
class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(const Rect& rect, std::span<MeshVertex> vertices) const = 0;
};

// Walks the scene and collects what its scripts draw.
class Canvas {
 public:
  void DrawScene(const Node& root);
  const DrawList& List() const { return list; }

  // The rest is for `Script::OnDraw`, in the space of the script's node.

  const Rect& NodeRect() const { return state.frame.rect; }
  // Until the script is done, draw in another space, or through a modifier.
  void SetTransform(const Transform& toWorld) { state.frame.transform = toWorld; }
  void SetModifier(const IMeshModifier* value) { modifier = value; }

  // `part` is in fractions of the region, and may run backwards to mirror it.
  void DrawRect(const Rect& rect, const TextureRegion& region, Color color,
                const Rect& part = {{0, 0}, {1, 1}});
  // A convex polygon, or a fan around the first vertex.
  void DrawPolygon(const std::shared_ptr<const Texture>& texture, std::span<MeshVertex> vertices);
  // What the script has drawn hides all that lies below it, as a curtain over the whole screen does, if it
  // is drawn wholly opaque: until something more is drawn, the frame shows only that.
  void Cover();
  // Nothing was drawn after the last cover of the frame.
  bool IsCovered() const { return coveredUpTo == list.vertices.size(); }

 private:
  struct State {
    Node::Frame frame;
    Rect clip;
    float alpha = 1;
  };

  struct Deferred {
    const Node* node;
    State parentState;
  };

  void DrawNode(const Node& node, const State& parentState);
  void DrawDeferred(size_t first);
  DrawList::Batch& BatchFor(const std::shared_ptr<const Texture>& texture, int firstVertex);

  DrawList list;
  // The vertices drawn up to the last cover, if there is one.
  std::optional<size_t> coveredUpTo;
  State state;
  const IMeshModifier* modifier = nullptr;
  std::vector<Deferred> deferred;
};

}  // namespace dizerod
