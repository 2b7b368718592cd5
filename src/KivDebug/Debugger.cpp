#include "KivDebug/Debugger.h"

#include <map>

#include "Engine/Core/Error.h"

namespace dizerod::Debugger {
namespace {

std::vector<std::shared_ptr<BaseDebugPanel>> debugPanels;
std::map<std::string, Options> optionsMap;

}  // namespace

void Initialize() {
  debugPanels.clear();
  optionsMap.clear();
}

void AddDebugPanel(std::shared_ptr<BaseDebugPanel> panel) {
  debugPanels.push_back(std::move(panel));
}

const std::vector<std::shared_ptr<BaseDebugPanel>>& DebugPanels() {
  return debugPanels;
}

std::shared_ptr<BaseDebugPanel> TryGetDebugPanel(const std::string& panelName) {
  for (const auto& panel : debugPanels) {
    if (panel->PanelName() == panelName) return panel;
  }
  return nullptr;
}

std::shared_ptr<BaseDebugPanel> GetDebugPanel(const std::string& panelName) {
  if (auto panel = TryGetDebugPanel(panelName)) return panel;
  throw Error("There is no debug panel with name: {}", panelName);
}

void AddOptions(const std::string& key, const std::vector<std::string>& values) {
  AddOptions(key, values, values);
}

void AddOptions(const std::string& key, std::vector<std::string> values, std::vector<std::string> names) {
  optionsMap[key] = {std::move(values), std::move(names)};
}

const Options* TryGetOptions(const std::string& key) {
  const auto found = optionsMap.find(key);
  return found == optionsMap.end() ? nullptr : &found->second;
}

}  // namespace dizerod::Debugger
