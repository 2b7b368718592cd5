#pragma once

#include "Game/Utils/Serializer.h"
#include "KivEvents/Event.h"

namespace dizerod {

// A part of the player's progress. Each change is saved first and announced second.
class BaseCache {
 public:
  virtual ~BaseCache() = default;

  // While false, changes are only counted, which update checkers still see.
  bool isNotificationEnabled = true;

  IEvent& CacheUpdated() { return cacheUpdated; }
  const std::string& SaveId() const { return saveId; }

  // Back to a new game, in memory only.
  virtual void Create() = 0;
  void Save() const;
  // Fails when the entry is damaged.
  void Load();

 protected:
  explicit BaseCache(std::string saveId) : saveId(std::move(saveId)) {}

  virtual Json ToJson() const = 0;
  // Starts from the state of `Create`.
  virtual void FromJson(const Json& json) = 0;
  // Whether a save without this entry counts as damaged.
  virtual bool IsRequired() const { return false; }

  void SaveAndNotify();

 private:
  void NotifyObservers();

  std::string saveId;
  Event cacheUpdated;
};

}  // namespace dizerod
