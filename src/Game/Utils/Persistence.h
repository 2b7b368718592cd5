#pragma once

#include <optional>

#include "Engine/Core/Undoer.h"
#include "Game/Utils/Serializer.h"

namespace dizerod {

class IPersistence {
 public:
  using Transaction = Undoer;

  virtual ~IPersistence() = default;

  // While true, every change is flushed at once.
  bool canApplySave = true;

  virtual void Save(const std::string& id, const Json& value) = 0;
  // Nothing for an entry that is missing or empty.
  virtual std::optional<std::string> TryLoadText(const std::string& id) const = 0;
  // Null for that, and also, with an error line, for one that cannot be parsed.
  virtual Json Load(const std::string& id) const = 0;
  virtual void Remove(const std::string& id) = 0;
  virtual bool HasId(const std::string& id) const = 0;
  virtual void ApplySave() = 0;

  // Holds the flushes back; the outermost transaction flushes once when it ends.
  Transaction CreateTransaction();
};

// Over the device's preference store.
class KeyValuePersistence : public IPersistence {
 public:
  explicit KeyValuePersistence(const ISerializer& serializer) : serializer(&serializer) {}

  void Save(const std::string& id, const Json& value) override;
  std::optional<std::string> TryLoadText(const std::string& id) const override;
  Json Load(const std::string& id) const override;
  void Remove(const std::string& id) override;
  bool HasId(const std::string& id) const override;
  void ApplySave() override;

 private:
  const ISerializer* serializer;
};

}  // namespace dizerod
