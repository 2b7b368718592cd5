#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Error.h"
#include "Engine/Core/TypeName.h"

namespace dizerod {

struct BaseConfigInfo {
  virtual ~BaseConfigInfo() = default;

  // Unique within its list.
  std::string key;
};

// Records in the order in which the designer wrote them.
struct ConfigInfoList {
  std::vector<std::shared_ptr<const BaseConfigInfo>> configInfos;

  // A record that is no T is an error, unless it may be skipped.
  template <class T>
  std::vector<const T*> GetAll(bool skip = false) const {
    std::vector<const T*> infos;
    for (size_t i = 0; i < configInfos.size(); ++i) {
      const BaseConfigInfo& info = *configInfos[i];
      if (const auto* match = dynamic_cast<const T*>(&info)) {
        infos.push_back(match);
      } else if (!skip) {
        throw Error("Config info [{}] type is {} and it is not the required type {}", i,
                    TypeName(typeid(info)), TypeName(typeid(T)));
      }
    }
    return infos;
  }

  template <class T>
  const T& Get(const std::string& key) const {
    for (const T* info : GetAll<T>(true)) {
      if (info->key == key) return *info;
    }
    throw Error("There is no config info of type {} with key '{}'", TypeName(typeid(T)), key);
  }
};

}  // namespace dizerod
