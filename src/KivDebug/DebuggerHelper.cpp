#include "KivDebug/DebuggerHelper.h"

#include <algorithm>

namespace dizerod {

DebugInfoPairs DebuggerHelper::GetDebugInfoPairs(BaseDebugPanel& panel) {
  const auto isCommand = [](const DebugMember& member) {
    return std::holds_alternative<DebugCommand>(member.access);
  };
  std::vector<DebugMember> members = panel.Members();
  std::stable_partition(members.begin(), members.end(), isCommand);

  DebugInfoPairs pairs;
  for (const DebugMember& member : members) {
    if (member.category.empty() || member.displayName.empty()) continue;
    auto pair = std::find_if(pairs.begin(), pairs.end(),
                             [&member](const auto& each) { return each.first == member.category; });
    if (pair == pairs.end()) pair = pairs.insert(pair, {member.category, {}});
    pair->second.push_back({member});
    if (const Debugger::Options* options = Debugger::TryGetOptions(member.optionsKey))
      pair->second.back().options = *options;
  }
  for (auto& [category, infos] : pairs) {
    std::stable_partition(infos.begin(), infos.end(),
                          [&isCommand](const DebugInfo& info) { return !isCommand(info.member); });
  }
  return pairs;
}

}  // namespace dizerod
