#pragma once

#include <map>
#include <memory>
#include <string>

namespace dizerod {

class IAnalyticsSender {
 public:
  using Parameters = std::map<std::string, std::string>;

  virtual ~IAnalyticsSender() = default;
  virtual void SendEvent(const std::string& eventId, const Parameters& parameters) = 0;
};

// Hands events to the installed sender, and drops them until there is one.
namespace Analytics {
void SetAnalytics(std::unique_ptr<IAnalyticsSender> sender);
void SendEvent(const std::string& eventId, const IAnalyticsSender::Parameters& parameters);
}  // namespace Analytics

}  // namespace dizerod
