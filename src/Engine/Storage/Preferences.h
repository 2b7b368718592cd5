#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "Engine/Core/Service.h"

namespace dizerod {

// Where the preferences are kept between runs, as one text. Each operation throws when it fails.
class PreferenceStorage {
 public:
  virtual ~PreferenceStorage() = default;

  // Nothing when nothing was ever written.
  virtual std::optional<std::string> Read() = 0;
  // Leaves the old text whole when it fails.
  virtual void Write(const std::string& text) = 0;
  // Moves a text that cannot be parsed out of the way, and says where to.
  virtual std::string SetAside() = 0;

  // "<name>.damaged", numbered when an earlier damaged text has that name already.
  static std::string FreeDamagedName(const std::string& name,
                                     const std::function<bool(const std::string&)>& isTaken);
};

class MemoryStorage : public PreferenceStorage {
 public:
  std::optional<std::string> Read() override { return content; }
  void Write(const std::string& text) override {
    content = text;
    ++writeCount;
  }
  std::string SetAside() override {
    content.reset();
    return "nowhere";
  }

  std::optional<std::string> content;
  int writeCount = 0;
};

// For when there is nowhere to keep them: nothing to read, and every write refused with the reason.
class UnavailableStorage : public PreferenceStorage {
 public:
  explicit UnavailableStorage(std::string reason) : reason(std::move(reason)) {}

  std::optional<std::string> Read() override { return std::nullopt; }
  void Write(const std::string& text) override;
  std::string SetAside() override;

 private:
  std::string reason;
};

// Named texts and integers. Changes reach the storage only with `Flush`.
class Preferences : public Service<Preferences> {
 public:
  explicit Preferences(std::shared_ptr<PreferenceStorage> storage);

  bool HasKey(const std::string& key) const { return entries.contains(key); }
  // The fallback also stands in for an entry of the other kind.
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  int GetInt(const std::string& key, int fallback = 0) const;

  void SetString(const std::string& key, std::string value) { entries[key] = std::move(value); }
  void SetInt(const std::string& key, int value) { entries[key] = value; }
  void DeleteKey(const std::string& key) { entries.erase(key); }
  void DeleteAll() { entries.clear(); }

  // A failure is logged, and made good by the next flush.
  void Flush();
  // How many times saving has begun to fail: a failed flush counts unless the one before it failed too.
  int SaveFailures() const { return saveFailures; }

 private:
  using Entries = std::map<std::string, std::variant<std::string, int>>;

  // An entry that is neither a text nor an integer is left out, and its JSON is kept as a text beside
  // it, as "<key>.damaged".
  static Entries Parse(const std::string& text);
  void Load();

  std::shared_ptr<PreferenceStorage> storage;
  Entries entries;
  // What could be neither read nor set aside may be a good save, so nothing is written over it.
  bool mayOverwrite = false;
  bool hasFailed = false;
  int saveFailures = 0;
};

}  // namespace dizerod
