#pragma once

#include "KivUI/Screens/Roots/IRoot.h"

namespace dizerod {

// A full screen hides everything below it. A popup hides nothing, and takes nobody's focus.
class RootDefault : public IRoot {
 public:
  using IRoot::IRoot;

 private:
  Task<> Cover(Ref<UIScreen> incoming, CancellationToken token) override;
  void CoverBelowTop(UIScreen& incoming, const CancellationToken& token) override;
  Task<> Uncover(UIScreen* removed, const CancellationToken& token) override;
  // From the top, less `skipped`, down to the nearest full screen.
  Screens Visible(size_t skipped) const;
};

}  // namespace dizerod
