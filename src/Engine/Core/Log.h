#pragma once

#include <functional>
#include <string_view>

#include "Engine/Core/Undoer.h"

namespace dizerod::Log {

enum class Level { Message, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

void Message(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

// Sends the log to `sink` instead of the console until the result is disposed.
Undoer Redirect(Sink sink);

}  // namespace dizerod::Log
