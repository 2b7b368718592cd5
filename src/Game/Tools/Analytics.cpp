/*
 * Owns the one sender that events go to; installing another destroys the previous one, and
 * installing null drops events again.
 */
#include "Game/Tools/Analytics.h"

namespace dizerod::Analytics {
namespace {

std::unique_ptr<IAnalyticsSender> analytics;

}  // namespace

void SetAnalytics(std::unique_ptr<IAnalyticsSender> sender) {
  analytics = std::move(sender);
}

void SendEvent(const std::string& eventId, const IAnalyticsSender::Parameters& parameters) {
  if (analytics) analytics->SendEvent(eventId, parameters);
}

}  // namespace dizerod::Analytics
