#pragma once

#include <functional>

namespace dizerod {

// Plays in a window, or in the page of the browser build, and gives the exit status. Whatever prevents
// the start, also an error thrown by `buildStartScene`, is reported in one line.
int RunGame(const std::function<void()>& buildStartScene);

}  // namespace dizerod
