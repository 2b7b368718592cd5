#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Error.h"
#include "Engine/Core/Service.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Ref.h"

namespace dizerod {

// An instantiation that ends at the beginning of a later frame. Copies share it.
class AssetHandle {
 public:
  // A load is canceled when its parent is destroyed before the instance could be made.
  enum class Status { Loading, Succeeded, Failed, Canceled };

  bool IsValid() const { return load != nullptr; }
  Status GetStatus() const { return load->status; }
  // The instance, while it exists.
  Node* Result() const { return load->instance.Get(); }
  const std::string& Address() const { return load->address; }
  // Runs `callback` when the load ends, or now if it has.
  void OnCompleted(std::function<void(AssetHandle)> callback) const;
  // Destroys the instance.
  void Release() const;

 private:
  friend class Catalog;

  struct Load {
    std::string address;
    Status status = Status::Loading;
    WeakRef<Node> instance;
    std::vector<std::function<void(AssetHandle)>> callbacks;
  };

  std::shared_ptr<Load> load;
};

// Every screen and template, by address: a function that builds its nodes under the root it is given.
class Catalog : public Service<Catalog> {
 public:
  using Builder = std::function<void(Node& root)>;

  void Register(const std::string& address, Builder builder);
  // Under the simple name of T.
  template <class T>
  void Register(Builder builder) {
    Register(TypeName(typeid(T)), std::move(builder));
  }
  bool Has(const std::string& address) const { return builders.contains(address); }
  std::vector<std::string> Addresses() const;

  // The instance's root is named after the address.
  Node& Instantiate(const std::string& address, Node& parent) const;
  AssetHandle InstantiateAsync(const std::string& address, Node& parent) const;

 private:
  void Load(const AssetHandle& handle, const Ref<Node>& parent) const;

  std::map<std::string, Builder> builders;
};

// The address of a template whose root carries a T; by default the simple name of T.
template <class T>
struct Template {
  std::string address = TypeName(typeid(T));

  T& Instantiate(Node& parent) const {
    Node& instance = Catalog::Current().Instantiate(address, parent);
    if (T* script = instance.Get<T>()) return *script;
    instance.Destroy();
    throw Error("Template '{}' has no {}", address, TypeName(typeid(T)));
  }

  bool operator==(const Template&) const = default;
};

}  // namespace dizerod
