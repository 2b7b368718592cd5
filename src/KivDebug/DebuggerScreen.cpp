#include "KivDebug/DebuggerScreen.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "KivUtils/FadeExtensions.h"

namespace dizerod {

void DbgCategoryPanel::Setup(const std::string& titleText, std::shared_ptr<BaseDebugPanel> panel,
                             std::vector<DebugInfo> infos) {
  title->SetText(titleText);
  debugPanel = std::move(panel);
  debugInfos = std::move(infos);
  resetListener = debugPanel->AddResetListener([this] { Draw(); });
  Draw();
}

void DbgCategoryPanel::Draw() {
  for (Node* row : std::exchange(fieldRows, {})) row->Destroy();
  for (const DebugInfo& info : debugInfos) AddRow(info);
}

template <class Row>
Row& DbgCategoryPanel::NewRow(const DebugInfo& info) {
  Row& row = Template<Row>().Instantiate(GetNode());
  row.title->SetText(info.member.displayName);
  row.GetNode().name = info.member.displayName;
  fieldRows.push_back(&row.GetNode());
  return row;
}

void DbgCategoryPanel::AddRow(const DebugInfo& info) {
  const auto addRow = [&]<class Access>(const Access& access) {
    if constexpr (std::is_same_v<Access, DebugCommand>) {
      NewRow<DbgFieldButton>(info).Setup(access);
    } else if constexpr (std::is_same_v<Access, DebugValue<bool>>) {
      Log::Error(
          fmt::format("There is no field for property name {} and type {}", info.member.displayName, "bool"));
    } else if constexpr (!std::is_same_v<Access, DebugValue<std::string>>) {
      NewRow<DbgFieldNumber>(info).Setup(access);
    } else if (info.options && !info.options->values.empty()) {
      NewRow<DbgFieldStringOption>(info).Setup(access, *info.options);
    } else {
      NewRow<DbgFieldString>(info).Setup(access);
    }
  };
  std::visit(addRow, info.member.access);
}

void DebuggerScreen::OnCreate() {
  closeButton->onClick = [this] { Hide(); };
}

// A restart registers new panels, and the rows must not go on editing the old ones.
void DebuggerScreen::OnUpdate() {
  if (shownPanel && shownPanel != Debugger::TryGetDebugPanel(shownPanel->PanelName()))
    ShowDebugPanel(shownPanel->PanelName());
}

void DebuggerScreen::Show() {
  GetNode().SetActive(true);
  const auto& panels = Debugger::DebugPanels();
  if (panels.size() > toggleInfos.size()) Log::Warning("There are more debug panels than toggle infos");
  for (size_t i = 0; i < toggleInfos.size(); ++i) {
    const auto& [text, toggle] = toggleInfos[i];
    toggle->GetNode().SetActive(i < panels.size());
    toggle->onValueChanged = nullptr;
    if (i >= panels.size()) continue;
    text->SetText(panels[i]->PanelName());
    toggle->onValueChanged = [this, name = panels[i]->PanelName()](bool isOn) {
      if (isOn) ShowDebugPanel(name);
    };
  }

  if (shownPanel || panels.empty()) return;
  toggleInfos.at(0).toggle->SetOnWithoutNotify(true);
  ShowDebugPanel(panels.front()->PanelName());
}

void DebuggerScreen::ShowDebugPanel(const std::string& panelName) {
  shownPanel = Debugger::GetDebugPanel(panelName);
  panelNameText->SetText(panelName);
  for (Node* block : std::exchange(categoryPanels, {})) block->Destroy();
  categoryPanelParent->position.y = 0;
  for (const auto& [category, infos] : DebuggerHelper::GetDebugInfoPairs(*shownPanel)) {
    DbgCategoryPanel& block = Template<DbgCategoryPanel>().Instantiate(*categoryPanelParent);
    block.GetNode().name = category;
    categoryPanels.push_back(&block.GetNode());
    block.Setup(fmt::format("{}. {}", categoryPanels.size(), category), shownPanel, infos);
  }
}

void DebuggerScreenOpener::OnCreate() {
  image->GetNode().alpha = 0;
  button->onClick = [this] { OnClick(); };
}

void DebuggerScreenOpener::OnClick() {
  constexpr int kClicksToOpenDebuggerScreen = 3;
  constexpr double kAcceptDeltaClickTime = 1;

  flash.Cancel();
  flash = CancellationSource(DestroyToken());
  FadeExtensions::FadeOut(image->GetNode(), 0.15f, flash.Token()).Forget();

  const double now = Clock::Current().Unscaled();
  clickCount = now - std::exchange(clickTime, now) < kAcceptDeltaClickTime ? clickCount + 1 : 1;
  if (clickCount < kClicksToOpenDebuggerScreen) return;
  clickTime = clickCount = 0;
  debuggerScreen->Show();
}

}  // namespace dizerod
