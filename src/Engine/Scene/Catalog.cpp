#include "Engine/Scene/Catalog.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Storage/AssetFiles.h"
#include "Engine/Tasks/Scheduler.h"

namespace dizerod {

void AssetHandle::OnCompleted(std::function<void(AssetHandle)> callback) const {
  if (load->status != Status::Loading) return callback(*this);
  load->callbacks.push_back(std::move(callback));
}

void AssetHandle::Release() const {
  OnCompleted([](const AssetHandle& handle) {
    if (Node* instance = handle.Result()) instance->Destroy();
  });
}

void Catalog::Register(const std::string& address, Builder builder) {
  if (!builders.emplace(address, std::move(builder)).second) {
    throw Error("There are two templates with the address '{}'", address);
  }
}

std::vector<std::string> Catalog::Addresses() const {
  std::vector<std::string> addresses;
  addresses.reserve(builders.size());
  for (const auto& entry : builders) addresses.push_back(entry.first);
  return addresses;
}

Node& Catalog::Instantiate(const std::string& address, Node& parent) const {
  const auto builder = builders.find(address);
  if (builder == builders.end()) throw Error("There is no template with the address '{}'", address);
  return parent.BuildChild({.name = address}, builder->second);
}

AssetHandle Catalog::InstantiateAsync(const std::string& address, Node& parent) const {
  AssetHandle handle;
  handle.load = std::make_shared<AssetHandle::Load>(AssetHandle::Load{.address = address});
  Scheduler::Current().Post([this, handle, parent = Ref(parent)] { Load(handle, parent); });
  return handle;
}

// An instance that needed a file which had not arrived is let go, and built again once the packs of
// all such files have: until then its load goes on, and a screen waits in the wings instead of showing
// without its pictures. Each pack holds what its screens show, so the others are not waited for.
void Catalog::Load(const AssetHandle& handle, const Ref<Node>& parent) const {
  AssetHandle::Load& load = *handle.load;
  if (parent.IsAlive()) {
    const std::uint64_t missed = AssetFiles::MissedCount();
    Guarded([&] { load.instance = Instantiate(load.address, *parent); });
    if (AssetFiles::MissedCount() != missed) {
      if (Node* instance = handle.Result()) instance->Destroy();
      const std::vector<size_t> packs = AssetFiles::PacksMissedSince(missed);
      for (const size_t pack : packs) AssetFiles::Want(pack);
      Scheduler::Current().Poll(FramePoint::Beginning, [this, handle, parent, packs] {
        if (!std::all_of(packs.begin(), packs.end(), AssetFiles::HasArrived)) return true;
        Load(handle, parent);
        return false;
      });
      return;
    }
    load.status = handle.Result() ? AssetHandle::Status::Succeeded : AssetHandle::Status::Failed;
  } else {
    // Everything goes when the engine ends: only a parent that went before its time is worth a word.
    if (!Scene::Current().Root().IsDestroyed())
      Log::Warning(fmt::format("'{}' was not made: its parent was destroyed", load.address));
    load.status = AssetHandle::Status::Canceled;
  }
  for (const auto& callback : std::exchange(load.callbacks, {})) callback(handle);
}

}  // namespace dizerod
