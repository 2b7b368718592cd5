#pragma once

#include <map>

#include "KivConfig/ConfigInfoList.h"

namespace dizerod {

// The records of one list, in order and by key. The list keeps owning them.
template <class T>
class ConfigInfoRepository {
 public:
  ConfigInfoRepository() = default;
  explicit ConfigInfoRepository(const ConfigInfoList& list) : configInfoList(list.GetAll<T>()) {
    for (const T* info : configInfoList) {
      if (!configInfoMap.emplace(info->key, info).second) {
        throw Error("ConfigInfoRepository of type {} can't add duplicated key '{}'", TypeName(typeid(T)),
                    info->key);
      }
    }
  }

  int Count() const { return static_cast<int>(configInfoList.size()); }
  const std::vector<const T*>& GetAll() const { return configInfoList; }

  const T* TryGet(const std::string& key) const {
    const auto found = configInfoMap.find(key);
    return found == configInfoMap.end() ? nullptr : found->second;
  }
  const T* TryGet(int key) const { return TryGet(std::to_string(key)); }

  const T& Get(const std::string& key) const {
    if (const T* info = TryGet(key)) return *info;
    throw Error("There is no config info for {} with key: {}", TypeName(typeid(T)), key);
  }
  const T& Get(int key) const { return Get(std::to_string(key)); }

  const T& First() const {
    if (configInfoList.empty()) throw Error("There is no config info for {}", TypeName(typeid(T)));
    return *configInfoList.front();
  }

 private:
  std::vector<const T*> configInfoList;
  std::map<std::string, const T*> configInfoMap;
};

}  // namespace dizerod
