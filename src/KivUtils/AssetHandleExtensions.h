#pragma once

#include <functional>

#include "Engine/Scene/Catalog.h"
#include "Engine/Tasks/Task.h"

namespace dizerod::AssetHandleExtensions {

// Releases what a valid handle loaded, and clears the handle.
void SafeRelease(AssetHandle& handle);

// `completed` gets no node after a failed load. What arrives after a cancellation is released.
AssetHandle ToCallback(AssetHandle handle, std::function<void(Node*)> completed,
                       std::function<void()> canceled, const CancellationToken& token);

Task<Ref<Node>> WaitLoaded(const AssetHandle& handle, bool isActive, const CancellationToken& token);

}  // namespace dizerod::AssetHandleExtensions
