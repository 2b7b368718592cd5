#pragma once

#include <typeinfo>

#include "Engine/Core/Error.h"
#include "Engine/Scene/Ref.h"
#include "KivUI/Screens/UIScreen.h"

namespace dizerod {

class SceneNodeWithoutScreenException : public Error {
 public:
  explicit SceneNodeWithoutScreenException(const std::string& screenName)
      : Error("There is no ScriptPart '{}' on SceneNode", screenName) {}
};

class IScreenCreator {
 public:
  virtual ~IScreenCreator() = default;

  // The screen arrives with its node inactive.
  virtual Task<Ref<UIScreen>> InstantiateScreenAsync(const std::type_info* type, Ref<Node> parent,
                                                     CancellationToken token) = 0;
  virtual void DestroyScreen(UIScreen& screen) = 0;
};

// Takes each screen from the catalogue, by the simple name of its type.
class AssetScreenCreator : public IScreenCreator {
 public:
  Task<Ref<UIScreen>> InstantiateScreenAsync(const std::type_info* type, Ref<Node> parent,
                                             CancellationToken token) override;
  void DestroyScreen(UIScreen& screen) override { screen.GetNode().Destroy(); }
};

}  // namespace dizerod
