#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Script.h"

namespace dizerod {

// The part of its parent's rectangle that a node holds on to, in fractions from the lower left.
// Along an axis where `min` and `max` differ, the node stretches with its parent.
struct Anchor {
  Vec2 min{0.5f, 0.5f};
  Vec2 max{0.5f, 0.5f};

  static constexpr Anchor At(float x, float y) { return {{x, y}, {x, y}}; }
};

namespace Anchors {
inline constexpr Anchor Center = Anchor::At(0.5f, 0.5f);
inline constexpr Anchor Left = Anchor::At(0, 0.5f);
inline constexpr Anchor Right = Anchor::At(1, 0.5f);
inline constexpr Anchor Top = Anchor::At(0.5f, 1);
inline constexpr Anchor Bottom = Anchor::At(0.5f, 0);
inline constexpr Anchor TopLeft = Anchor::At(0, 1);
inline constexpr Anchor TopRight = Anchor::At(1, 1);
inline constexpr Anchor BottomLeft = Anchor::At(0, 0);
inline constexpr Anchor BottomRight = Anchor::At(1, 0);
inline constexpr Anchor Fill{{0, 0}, {1, 1}};
inline constexpr Anchor TopEdge{{0, 1}, {1, 1}};
inline constexpr Anchor BottomEdge{{0, 0}, {1, 0}};
inline constexpr Anchor LeftEdge{{0, 0}, {0, 1}};
inline constexpr Anchor RightEdge{{1, 0}, {1, 1}};
}  // namespace Anchors

// How a layout describes a new node. See Node for the meaning of each member.
struct Placement {
  std::string name;
  Anchor anchor;
  Vec2 position;
  Vec2 size;
  // By default the middle of the anchor: a node anchored top left is placed by its top-left corner.
  std::optional<Vec2> pivot;
  Vec2 scale{1, 1};
  float rotation = 0;
  bool active = true;

  // Fills the parent, less a margin.
  static Placement Fill(std::string name = "", Insets margin = {});
};

// An element of the scene: a rectangle in its parent, with children and scripts. Actors of a stage
// are nodes too; under parents without a size, `position` is simply the local position.
class Node : public Pinnable {
 public:
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();

  std::string name;

  Anchor anchor;
  // Of the pivot, from the anchor.
  Vec2 position;
  // Added to what the anchor spans.
  Vec2 size;
  // The point of the rectangle that is placed, turned and scaled about.
  Vec2 pivot{0.5f, 0.5f};
  Vec2 scale{1, 1};
  // Degrees, counter-clockwise.
  float rotation = 0;

  // Multiplies the alpha of everything drawn on and under this node.
  float alpha = 1;
  // A hidden subtree goes on running but is neither drawn nor touched.
  bool isHidden = false;
  bool clipsChildren = false;
  // Nodes are drawn in the order of the tree. A subtree with an order above 0 is drawn after
  // everything else under its nearest sorting root, the lower orders first.
  int drawOrder = 0;
  bool isSortingRoot = false;

  // The tree.

  Node* Parent() const { return parent; }
  std::span<const std::unique_ptr<Node>> Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  Node& AddChild(const Placement& placement = {});
  // A child that `build` wires completely before any callback of its scripts runs.
  Node& BuildChild(const Placement& placement, const std::function<void(Node&)>& build);
  // Becomes the last child. A node moved under a destroyed one is destroyed.
  void SetParent(Node& newParent);
  void SetParentKeepingWorldPosition(Node& newParent);
  int SiblingIndex() const;
  // An index past the end means last.
  void SetSiblingIndex(int index);
  // This node or the first descendant of that name.
  Node* Find(std::string_view wantedName);
  // Also true of the node itself.
  bool IsUnder(const Node& ancestor) const;

  // Life.

  bool IsActive() const { return isActive; }
  bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
  void SetActive(bool value);
  // The subtree is dead at once: no more callbacks, not drawn, its tokens cancelled. Its memory stays
  // until the end of the frame, and beyond while a task or a Ref pins any node of it.
  void Destroy();
  bool IsDestroyed() const { return isDestroyed; }
  CancellationToken DestroyToken() const;
  static int LiveCount() { return liveCount; }

  // Scripts.

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  std::span<const std::unique_ptr<Script>> Scripts() const { return scripts; }

  template <class T>
  T* Get() const {
    for (const auto& script : scripts) {
      if (auto* found = dynamic_cast<T*>(script.get())) return found;
    }
    return nullptr;
  }

  // On this node or the nearest ancestor that has one, active or not.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
  }

  // On this node and all under it, active or not, in the order of the tree.
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> found;
    Visit([&found](const Node& node) {
      for (const auto& script : node.scripts) {
        if (auto* match = dynamic_cast<T*>(script.get())) found.push_back(match);
      }
    });
    return found;
  }

  // Geometry. World space is the screen: logical pixels from its centre, y up.

  Vec2 Size() const noexcept { return SizeIn(parent ? parent->Size() : Vec2{}); }
  // In the node's own space, whose origin is the pivot.
  Rect LocalRect() const noexcept { return RectIn(parent ? parent->Size() : Vec2{}); }
  // Of the pivot, in the parent's space.
  Vec2 LocalPosition() const noexcept { return PositionIn(ParentRect()); }
  void SetLocalPosition(Vec2 target) { position += target - LocalPosition(); }
  Transform WorldTransform() const noexcept { return WorldFrame().transform; }
  Vec2 WorldPosition() const noexcept { return WorldTransform().origin; }
  void SetWorldPosition(Vec2 target);
  Rect WorldRect() const noexcept;
  Vec2 WorldToLocal(Vec2 point) const noexcept { return WorldTransform().Inverse().Apply(point); }
  void StretchOverParent(Insets margin = {});
  // Runs the layouts of this subtree now, for code that needs a size before the frame is drawn.
  void UpdateLayout();

  // A node's rectangle and where it lies, for walks down the tree.
  struct Frame {
    Transform transform;
    Rect rect;
  };
  Frame FrameIn(const Frame& parentFrame) const noexcept;

 private:
  friend class Scene;
  friend class Script;

  Node(Node* parent, const Placement& placement);

  Script& Attach(std::unique_ptr<Script> script);
  std::unique_ptr<Node> Detach();
  void Visit(const std::function<void(const Node&)>& visit) const;
  void Refresh();
  void Propagate(std::vector<Script*>& changed, std::vector<CancellationSource>& dying);

  Rect ParentRect() const noexcept { return parent ? parent->LocalRect() : Rect{}; }
  Vec2 SizeIn(Vec2 parentSize) const noexcept { return parentSize * (anchor.max - anchor.min) + size; }
  Rect RectIn(Vec2 parentSize) const noexcept;
  Vec2 PositionIn(const Rect& parentRect) const noexcept;
  Frame WorldFrame() const noexcept { return FrameIn(parent ? parent->WorldFrame() : Frame{}); }

  static inline int liveCount = 0;

  Node* parent;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Script>> scripts;
  // What the tasks of its scripts pin; a Ref pins the node itself.
  Pinnable tasks;
  mutable std::optional<CancellationSource> destroySource;
  bool isActive;
  bool isActiveInHierarchy = false;
  bool isBeingBuilt = false;
  bool isDestroyed = false;
};

}  // namespace dizerod
