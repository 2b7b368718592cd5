#include "Game/UI/General/DownloadWait.h"

#include <algorithm>

#include "Engine/Storage/AssetFiles.h"

namespace dizerod {
namespace {

// A bar that starts empty looks like nothing, and one that jumps with each file looks broken.
constexpr float kLeast = 0.06f;
constexpr float kEasing = 0.15f;

}  // namespace

void DownloadWait::OnUpdate() {
  const bool isWaiting = !AssetFiles::Wanted().empty();
  if (isWaiting != panel->IsActive()) {
    panel->SetActive(isWaiting);
    shown = kLeast;
  }
  if (!isWaiting) return;
  shown += (std::max(kLeast, AssetFiles::WantedProgress()) - shown) * kEasing;
  fill->fillAmount = shown;
  bee->position.x = -width / 2 + width * shown;
}

}  // namespace dizerod
