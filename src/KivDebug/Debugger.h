#pragma once

#include <memory>

#include "KivDebug/BaseDebugPanel.h"

// The registry of debug panels and of the option lists of their text values.
namespace dizerod::Debugger {

struct Options {
  std::vector<std::string> values;
  std::vector<std::string> names;
};

// Drops whatever was registered.
void Initialize();

void AddDebugPanel(std::shared_ptr<BaseDebugPanel> panel);
const std::vector<std::shared_ptr<BaseDebugPanel>>& DebugPanels();
// The first of that name.
std::shared_ptr<BaseDebugPanel> TryGetDebugPanel(const std::string& panelName);
std::shared_ptr<BaseDebugPanel> GetDebugPanel(const std::string& panelName);

void AddOptions(const std::string& key, const std::vector<std::string>& values);
void AddOptions(const std::string& key, std::vector<std::string> values, std::vector<std::string> names);
const Options* TryGetOptions(const std::string& key);

}  // namespace dizerod::Debugger
