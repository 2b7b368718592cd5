#pragma once

#include "KivUtils/Locker.h"

namespace dizerod {

// A use case that spans screens. Disposing it, at a restart, ends whatever it is waiting for.
class BaseFlow : public std::enable_shared_from_this<BaseFlow> {
 public:
  bool IsRunning() const { return locker.IsLocked(); }

  void Dispose() {
    locker.Dispose();
    mainSource.Cancel();
  }

 protected:
  CancellationToken MainCancellationToken() const { return mainSource.Token(); }

  Locker locker;

 private:
  CancellationSource mainSource;
};

}  // namespace dizerod
