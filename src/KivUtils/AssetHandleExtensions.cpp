/*
 * Turns the end of an asset load into callbacks or a task. WaitLoaded builds on ToCallback and
 * settles one completion source with a node, an error or a cancellation, whichever comes first.
 */
#include "KivUtils/AssetHandleExtensions.h"

#include "Engine/Core/Log.h"
#include "KivUtils/TaskHelpers.h"

namespace dizerod::AssetHandleExtensions {

void SafeRelease(AssetHandle& handle) {
  if (handle.IsValid()) handle.Release();
  handle = {};
}

AssetHandle ToCallback(AssetHandle handle, std::function<void(Node*)> completed,
                       std::function<void()> canceled, const CancellationToken& token) {
  // Read before the listener is added: a handle that had already succeeded is delivered even under
  // a cancelled token, while a load that finishes after the cancellation is released.
  const bool wasLoaded = handle.GetStatus() == AssetHandle::Status::Succeeded;
  handle.OnCompleted([=](AssetHandle loaded) {
    if (loaded.GetStatus() == AssetHandle::Status::Failed) {
      Log::Error(fmt::format("Can't load {}", FullTypeName(typeid(Node))));
    } else if (loaded.GetStatus() == AssetHandle::Status::Canceled || (token.IsCanceled() && !wasLoaded)) {
      SafeRelease(loaded);
      if (canceled) canceled();
      return;
    }
    // A failed load also gets here, after its log entry.
    if (completed) completed(loaded.Result());
  });
  return handle;
}

Task<Ref<Node>> WaitLoaded(const AssetHandle& handle, bool isActive, const CancellationToken& token) {
  const CompletionSource<Ref<Node>> source;
  // Ends the wait at the cancellation itself; when the load finishes later, the Try calls below
  // change nothing.
  CompletionSourceCancellation::SetCancellationToken(source, token);
  const auto completed = [source, isActive, address = handle.Address()](Node* instance) {
    if (!instance)
      return source.TrySetError(std::make_exception_ptr(Error("Asset '{}' did not load", address)));
    instance->SetActive(isActive);
    source.TrySetResult(instance);
  };
  ToCallback(
      handle, completed, [source] { source.TrySetCanceled(); }, token);
  return source.GetTask();
}

}  // namespace dizerod::AssetHandleExtensions
