#pragma once

#include <optional>

#include "KivDebug/Debugger.h"

namespace dizerod {

struct DebugInfo {
  DebugMember member;
  // The member's option list, if that is registered.
  std::optional<Debugger::Options> options;
};

using DebugInfoPairs = std::vector<std::pair<std::string, std::vector<DebugInfo>>>;

namespace DebuggerHelper {
// By category, in order of first appearance with the commands counted first. Within a category the
// values come before the commands.
DebugInfoPairs GetDebugInfoPairs(BaseDebugPanel& panel);
}  // namespace DebuggerHelper

}  // namespace dizerod
