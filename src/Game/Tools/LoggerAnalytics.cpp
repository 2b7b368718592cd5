/*
 * Logs an event as a single message, its id followed by the serialized parameters.
 */
#include "Game/Tools/LoggerAnalytics.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"

namespace dizerod {

void LoggerAnalytics::SendEvent(const std::string& eventId, const Parameters& parameters) {
  Log::Message("[Analytics] " + eventId + " :: " + serializer->Serialize(parameters));
}

}  // namespace dizerod
