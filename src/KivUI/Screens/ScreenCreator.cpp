#include "KivUI/Screens/ScreenCreator.h"

#include "Engine/Core/Undoer.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Tasks/Scheduler.h"
#include "KivUtils/AssetHandleExtensions.h"

namespace dizerod {

// A screen arrives in the refresh after the one that built it, so that building it and then setting it up,
// laying it out and showing it (or capturing what lies below a popup) never share one refresh, even on a
// display that steps several frames in each.
Task<Ref<UIScreen>> AssetScreenCreator::InstantiateScreenAsync(const std::type_info* type, Ref<Node> parent,
                                                               CancellationToken token) {
  const std::string screenName = TypeName(*type);
  const AssetHandle handle = Catalog::Current().InstantiateAsync(screenName, *parent);
  const Ref<Node> instance = co_await AssetHandleExtensions::WaitLoaded(handle, false, token);

  UIScreen* screen = instance->Get<UIScreen>();
  if (!screen || typeid(*screen) != *type) {
    instance->Destroy();
    throw SceneNodeWithoutScreenException(screenName);
  }
  Undoer discard([instance] { instance->Destroy(); });
  co_await NextRefresh(token);
  discard.Keep();
  co_return screen;
}

}  // namespace dizerod
