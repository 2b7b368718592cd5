#pragma once

namespace dizerod {

// Puts every screen and template of the game into the engine's catalogue.
void RegisterLayouts();

}  // namespace dizerod
