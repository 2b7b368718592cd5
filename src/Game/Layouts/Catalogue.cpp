#include "Game/Layouts/Catalogue.h"

namespace dizerod {

void RegisterLayouts() {}

}  // namespace dizerod
