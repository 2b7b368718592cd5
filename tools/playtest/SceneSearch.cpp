/*
 * Walks the current scene afresh on each call, skipping whole branches that are inactive, hidden
 * or transparent. The text queries and the search by path share that walk, while IsTappable asks
 * the input's own hit test what lies at a node's centre. The pointers handed out are not owned.
 */
#include "SceneSearch.h"

#include "Engine/Core/Utf8.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Scene.h"
#include "Game/UI/General/SimpleButton.h"
#include "KivUI/Screens/UIScreen.h"

namespace dizerod::SceneSearch {
namespace {

void CollectVisible(Node& node, std::vector<Node*>& nodes) {
  if (!node.IsActiveInHierarchy() || node.isHidden || node.alpha <= 0) return;
  nodes.push_back(&node);
  for (const auto& child : node.Children()) CollectVisible(*child, nodes);
}

std::vector<Node*> VisibleUnder(Node& root) {
  std::vector<Node*> nodes;
  CollectVisible(root, nodes);
  // Parents were collected before their children, so root, A, A1, B becomes B, A1, A, root.
  std::reverse(nodes.begin(), nodes.end());
  return nodes;
}

void FindUnder(Node& root, const std::string& path, std::vector<Node*>& found) {
  const size_t slash = path.find('/');
  const std::string first = path.substr(0, slash);
  for (Node* node : VisibleUnder(root)) {
    const Text* text = node->Get<Text>();
    const bool isText = text && text->GetText() == first;
    if (!isText && node->name != first) continue;
    if (slash == std::string::npos) {
      found.push_back(node);
    } else {
      // Nested matches can each lead to the same node, so it may be found more than once.
      FindUnder(isText ? *node->Parent() : *node, path.substr(slash + 1), found);
    }
  }
}

Node* ListenerOf(Node* node) {
  while (node && !node->Get<IPointerListener>()) node = node->Parent();
  return node;
}

}  // namespace

std::vector<Text*> VisibleTexts() {
  std::vector<Text*> texts;
  for (const Node* node : VisibleUnder(Scene::Current().Root())) {
    if (auto* text = node->Get<Text>()) texts.push_back(text);
  }
  return texts;
}

bool ShowsText(const std::string& wanted) {
  const std::vector<Text*> texts = VisibleTexts();
  return std::any_of(texts.begin(), texts.end(), [&wanted](const Text* text) {
    std::string plain = text->PlainText();
    std::replace(plain.begin(), plain.end(), '\n', ' ');
    // The limit counts characters, not bytes: "né" is 3 bytes but needs only 2.
    return plain.find(wanted) != std::string::npos &&
           text->maxVisibleCharacters >= static_cast<int>(DecodeUtf8(plain).size());
  });
}

std::vector<Node*> Find(const std::string& path) {
  std::vector<Node*> found;
  FindUnder(Scene::Current().Root(), path, found);
  return found;
}

bool IsTappable(Node& node) {
  const Vec2 centre = node.WorldRect().Center();
  Node* listener = ListenerOf(Input::HitTest(centre));
  if (!listener || !Scene::Current().Root().LocalRect().Contains(centre)) return false;
  if (const auto* screen = node.GetInParents<UIScreen>(); screen && screen->IsDismissed()) return false;
  const auto* button = listener->Get<SimpleButton>();
  // A label resolves to the same listener as the button around it; a container passes when the
  // listener hit lies inside it.
  return (listener == ListenerOf(&node) || listener->IsUnder(node)) && (!button || button->interactable);
}

}  // namespace dizerod::SceneSearch
