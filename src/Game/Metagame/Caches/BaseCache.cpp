/*
 * Saves, loads and announces the state of a cache, while its subclass turns that state into JSON
 * and back.
 */
#include "Game/Metagame/Caches/BaseCache.h"

#include <nlohmann/json.hpp>

#include "Game/App/Provider.h"

namespace dizerod {

void BaseCache::Save() const {
  Provider::Instance().Persistence().Save(saveId, ToJson());
}

void BaseCache::Load() {
  // Comes first because FromJson builds on this state, and a missing entry that isn't required
  // leaves it as the result.
  Create();
  if (const auto text = Provider::Instance().Persistence().TryLoadText(saveId)) {
    FromJson(Provider::Instance().Serializer().Deserialize(*text));
  } else if (IsRequired()) {
    throw Error("it is missing");
  }
}

void BaseCache::SaveAndNotify() {
  Save();
  NotifyObservers();
}

void BaseCache::NotifyObservers() {
  if (isNotificationEnabled) {
    cacheUpdated.Call();
  } else {
    cacheUpdated.IncrementInvokeCount();
  }
}

}  // namespace dizerod
