#pragma once

#include "Engine/Graphics/Image.h"
#include "Engine/Scene/Catalog.h"
#include "KivDebug/DbgFields.h"
#include "KivDebug/DebuggerHelper.h"

namespace dizerod {

// One category of a panel: a row for each member, drawn again whenever the panel resets.
class DbgCategoryPanel : public Script {
 public:
  Text* title = nullptr;

  void Setup(const std::string& titleText, std::shared_ptr<BaseDebugPanel> panel,
             std::vector<DebugInfo> infos);

 private:
  void OnDestroy() override { resetListener.Dispose(); }
  void Draw();
  void AddRow(const DebugInfo& info);
  template <class Row>
  Row& NewRow(const DebugInfo& info);

  // Kept, because a row's command may restart the game, which drops the panel.
  std::shared_ptr<BaseDebugPanel> debugPanel;
  std::vector<DebugInfo> debugInfos;
  std::vector<Node*> fieldRows;
  EventStopListener resetListener;
};

// A tab for each registered panel. Its node stays inactive until the opener shows it.
class DebuggerScreen : public Script {
 public:
  struct DbgToggleInfo {
    Text* text;
    Toggle* toggle;
  };

  Text* panelNameText = nullptr;
  Button* closeButton = nullptr;
  Node* categoryPanelParent = nullptr;
  std::vector<DbgToggleInfo> toggleInfos;

  void Show();
  void Hide() const { GetNode().SetActive(false); }
  void ShowDebugPanel(const std::string& panelName);

 private:
  void OnCreate() override;
  void OnUpdate() override;

  std::shared_ptr<BaseDebugPanel> shownPanel;
  std::vector<Node*> categoryPanels;
};

// A hidden hot spot: three quick taps show the debugger.
class DebuggerScreenOpener : public Script {
 public:
  Image* image = nullptr;
  Button* button = nullptr;
  DebuggerScreen* debuggerScreen = nullptr;

 private:
  void OnCreate() override;
  void OnClick();

  CancellationSource flash;
  double clickTime = 0;
  int clickCount = 0;
};

}  // namespace dizerod
