#include "KivUI/Screens/ScreenCreator.h"

#include "KivUtils/AssetHandleExtensions.h"

namespace dizerod {

Task<Ref<UIScreen>> AssetScreenCreator::InstantiateScreenAsync(const std::type_info* type, Ref<Node> parent,
                                                               CancellationToken token) {
  const std::string screenName = TypeName(*type);
  const AssetHandle handle = Catalog::Current().InstantiateAsync(screenName, *parent);
  const Ref<Node> instance = co_await AssetHandleExtensions::WaitLoaded(handle, false, token);

  UIScreen* screen = instance->Get<UIScreen>();
  if (screen && typeid(*screen) == *type) co_return screen;
  instance->Destroy();
  throw SceneNodeWithoutScreenException(screenName);
}

}  // namespace dizerod
