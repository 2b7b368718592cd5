/*
 * Keeps the tree of nodes, their life and their geometry. Changes of parent, activity or life end
 * in Refresh, which lets Propagate settle the state of the subtree before the scripts hear of it.
 * A parent owns its children, and a destroyed node passes to the scene. Sizes and positions are
 * not stored but worked out through the parents on each call, so a change above shows at once.
 */
#include "Engine/Scene/Node.h"

#include "Engine/Core/Error.h"
#include "Engine/Scene/Scene.h"

namespace dizerod {

Placement Placement::Fill(std::string name, Insets margin) {
  // With margins of 10 left and 30 right, x is -10 and the width -40: in a parent 200 wide the
  // node runs from 10 to 170.
  return {.name = std::move(name),
          .anchor = Anchors::Fill,
          .position = Vec2{margin.left - margin.right, margin.bottom - margin.top} / 2.0f,
          .size = -margin.Total()};
}

// Takes its state from the parent directly, as AddChild runs no Refresh. Members are set in the
// order of their declaration, so `pivot` can read `anchor`.
Node::Node(Node* parent, const Placement& placement)
    : name(placement.name),
      anchor(placement.anchor),
      position(placement.position),
      size(placement.size),
      pivot(placement.pivot.value_or((anchor.min + anchor.max) / 2.0f)),
      scale(placement.scale),
      rotation(placement.rotation),
      parent(parent),
      isActive(placement.active),
      isActiveInHierarchy(isActive && (!parent || parent->isActiveInHierarchy)),
      isDestroyed(parent && parent->isDestroyed) {
  ++liveCount;
}

Node::~Node() {
  --liveCount;
}

Node& Node::AddChild(const Placement& placement) {
  children.push_back(std::unique_ptr<Node>(new Node(this, placement)));
  return *children.back();
}

Node& Node::BuildChild(const Placement& placement, const std::function<void(Node&)>& build) {
  Node& child = AddChild(placement);
  child.isBeingBuilt = true;
  // Nodes and scripts added during `build` find an inactive parent and don't start. The Refresh at
  // the end starts them together.
  child.isActiveInHierarchy = false;
  // If `build` throws, Keep is not reached and the half-built child is destroyed.
  Undoer discard([&child] { child.Destroy(); });
  build(child);
  discard.Keep();
  child.isBeingBuilt = false;
  child.Refresh();
  return child;
}

void Node::SetParent(Node& newParent) {
  if (isDestroyed) return;
  if (newParent.isDestroyed) return Destroy();
  // This also stops the root from being moved, since every node of its tree lies under it.
  if (newParent.IsUnder(*this)) throw Error("Node '{}' can't be moved under itself", name);
  std::unique_ptr<Node> self = Detach();
  parent = &newParent;
  parent->children.push_back(std::move(self));
  Refresh();
}

void Node::SetParentKeepingWorldPosition(Node& newParent) {
  if (isDestroyed) return;
  const Vec2 worldPosition = WorldPosition();
  const Vec2 oldSize = Size();
  SetParent(newParent);
  if (isDestroyed) return;
  // A stretched node changes size with its parent. One that filled a width of 300 would shrink to
  // 200 in a narrower parent, so 100 is added to `size`.
  size += oldSize - Size();
  SetWorldPosition(worldPosition);
}

// Needs a parent. The caller must keep the result, or the node is freed.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent->children.erase(place);
  parent = nullptr;
  return self;
}

int Node::SiblingIndex() const {
  if (!parent) return 0;
  const auto& siblings = parent->children;
  const auto isThis = [this](const auto& sibling) { return sibling.get() == this; };
  return static_cast<int>(std::find_if(siblings.begin(), siblings.end(), isThis) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent) return;
  const auto from = parent->children.begin() + SiblingIndex();
  const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
  // In A B C D, moving B to 3 gives A C D B, and moving D to 1 gives A D B C; the others keep
  // their order.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

Node* Node::Find(std::string_view wantedName) {
  if (name == wantedName) return this;
  for (const auto& child : children) {
    if (Node* found = child->Find(wantedName)) return found;
  }
  return nullptr;
}

bool Node::IsUnder(const Node& ancestor) const {
  return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

void Node::Visit(const std::function<void(const Node&)>& visit) const {
  visit(*this);
  for (const auto& child : children) child->Visit(visit);
}

void Node::SetActive(bool value) {
  if (std::exchange(isActive, value) != value) Refresh();
}

void Node::Destroy() {
  if (isDestroyed) return;
  isDestroyed = true;
  // The scene takes ownership here; without that the node would be freed before Refresh runs on
  // it.
  if (Node* formerParent = parent) Scene::Current().Bury(Detach(), *formerParent);
  Refresh();
}

CancellationToken Node::DestroyToken() const {
  if (isDestroyed) return CancellationToken::Canceled();
  // Made on first request, so nodes that nobody asks carry no source.
  if (!destroySource) destroySource.emplace();
  return destroySource->Token();
}

Script& Node::Attach(std::unique_ptr<Script> script) {
  Script& attached = *scripts.emplace_back(std::move(script));
  // Set before the refresh, whose callbacks may ask for the node.
  attached.node = this;
  attached.Refresh();
  return attached;
}

// The whole subtree takes its new state before any callback runs. Callbacks refresh other nodes in
// turn, so the scene's one list of changed scripts is used as a stack.
void Node::Refresh() {
  std::vector<Script*>& changed = Scene::Current().changed;
  std::vector<CancellationSource> dying;
  const size_t first = changed.size();
  Propagate(changed, dying);
  const size_t last = changed.size();
  // If this call holds entries 0 to 4, a nested one works from 5 up and cuts the list back to 5.
  // Indices are used because the vector may grow and move meanwhile.
  for (size_t i = first; i < last; ++i) changed[i]->Refresh();
  changed.resize(first);
  // These are copies of the sources, so cancelling does not reach back into the nodes.
  for (const CancellationSource& source : dying) source.Cancel();
}

void Node::Propagate(std::vector<Script*>& changed, std::vector<CancellationSource>& dying) {
  if (parent && parent->isDestroyed) isDestroyed = true;
  const bool nowActive =
      isActive && !isBeingBuilt && !isDestroyed && (!parent || parent->isActiveInHierarchy);
  // Children depend on this state alone, so if it is unchanged they can be skipped. Not so for a
  // destroyed node: an inactive one stays inactive, yet its scripts and children must learn of its
  // end.
  if (std::exchange(isActiveInHierarchy, nowActive) == nowActive && !isDestroyed) return;

  if (isDestroyed && destroySource) dying.push_back(*destroySource);
  for (const auto& script : scripts) changed.push_back(script.get());
  for (const auto& child : children) child->Propagate(changed, dying);
}

Rect Node::RectIn(Vec2 parentSize) const noexcept {
  const Vec2 ownSize = SizeIn(parentSize);
  // A size of 100 by 40 with the pivot at (0, 1) spans x from 0 to 100 and y from -40 to 0.
  return {-pivot * ownSize, (1.0f - pivot) * ownSize};
}

Vec2 Node::PositionIn(const Rect& parentRect) const noexcept {
  // The pivot also picks the point within the anchor's span: from 0.2 to 0.6 with a pivot of 0.5,
  // that is 0.4 of the parent.
  return parentRect.At(anchor.min + (anchor.max - anchor.min) * pivot) + position;
}

Node::Frame Node::FrameIn(const Frame& parentFrame) const noexcept {
  return {parentFrame.transform * Transform::From(PositionIn(parentFrame.rect), rotation, scale),
          RectIn(parentFrame.rect.Size())};
}

void Node::SetWorldPosition(Vec2 target) {
  SetLocalPosition(parent ? parent->WorldToLocal(target) : target);
}

Rect Node::WorldRect() const noexcept {
  const Frame frame = WorldFrame();
  return frame.transform.Apply(frame.rect);
}

void Node::StretchOverParent(Insets margin) {
  const Placement fill = Placement::Fill("", margin);
  anchor = fill.anchor;
  position = fill.position;
  size = fill.size;
  // The position from Fill suits only a centred pivot; another would shift the margins.
  pivot = {0.5f, 0.5f};
}

void Node::UpdateLayout() {
  // Children go first, so a script can lay out by their finished sizes. Only the nodes' own flags
  // count, so this also works in a subtree that is still being built.
  for (const auto& child : children) {
    if (child->isActive) child->UpdateLayout();
  }
  for (const auto& script : scripts) {
    if (script->isEnabled) script->OnLayout();
  }
}

}  // namespace dizerod
