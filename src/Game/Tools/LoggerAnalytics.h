#pragma once

#include "Game/Tools/Analytics.h"
#include "Game/Utils/Serializer.h"

namespace dizerod {

// Writes each event to the log.
class LoggerAnalytics : public IAnalyticsSender {
 public:
  explicit LoggerAnalytics(const ISerializer& serializer) : serializer(&serializer) {}

  void SendEvent(const std::string& eventId, const Parameters& parameters) override;

 private:
  const ISerializer* serializer;
};

}  // namespace dizerod
