#include "Game/Layouts/Catalogue.h"

#include "Game/Layouts/Stage/StageLayouts.h"

namespace dizerod {

void RegisterLayouts() {
  RegisterStageLayouts();
}

}  // namespace dizerod
