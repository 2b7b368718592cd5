/*
 * Wires the taps of the side bar and of the hub's sectors to screens or alerts, and scrolls the
 * hexagon backdrop. A sector's state is worked out in UpdateUI, also after a player cache update,
 * and OnClick goes by that stored state. Backdrops advance one shared offset and copy it to their
 * own image.
 */
#include "Game/UI/General/MenuWidgets.h"

#include "Engine/Core/Clock.h"
#include "Game/UI/Screens/Menus/MenuScreens.h"
#include "Game/UI/Screens/SelectStage/SelectStageScreen.h"
#include "Game/UI/Utils/Navigation.h"

namespace dizerod {

void MainRightBar::Initialize() {
  for (SimpleButton* button : {settingsButton, inventoryButton}) {
    button->OnClick().AddListener([] { ShowAlert("Não implementado ainda!"); });
  }
  craftButton->OnClick().AddTaskListener([this] { return Open<CraftScreen>(); });
  beehiveButton->OnClick().AddTaskListener([this] { return Open<MainMenuScreen>(); });
}

template <class T>
Task<> MainRightBar::Open() {
  // A tap for the screen already on top must not stack a second one.
  if (!Screens().IsTopScreen<T>()) co_await OpenScreen<T>(DismissCancellationToken());
}

void BeehiveSectorButton::Initialize() {
  button->OnClick().AddTaskListener([this] { return OnClick(); });
  AddEventToUpdateUI(Provider::Instance().PlayerCache().CacheUpdated());
}

Task<> BeehiveSectorButton::UpdateUI(CancellationToken /*token*/) {
  // Sector 0 is Enabled, sector 1 gets the dot as well, and sectors from 2 up are Locked.
  currentState = sectorNumber == 1 ? State::EnabledWithNotification
                                   : (sectorNumber < 1 ? State::Enabled : State::Locked);
  for (Node* node : lockedObjects) node->SetActive(currentState == State::Locked);
  for (Node* node : unlockedObjects) node->SetActive(currentState != State::Locked);
  // SetKey ignores an unchanged key, so a refresh doesn't restart the dot's animation.
  notificationDot->SetKey(currentState == State::EnabledWithNotification
                              ? NotificationDot::Keys::ForceEnabled
                              : NotificationDot::Keys::ForceDisabled);
  return {};
}

Task<> BeehiveSectorButton::OnClick() {
  if (currentState == State::Locked) co_return ShowAlert("Não liberado ainda");
  co_await OpenScreen<SelectStageScreen>(DismissCancellationToken(), 1, false);
}

void MainMenuBackground::Initialize() {
  if (!IsEnabled()) return;
  UpdateHexagonsPositionY();
  // Another backdrop may have moved the shared offset meanwhile; a zero step copies it without
  // advancing.
  StopOnDestroy(Screen().FocusInEvent().AddListener([this] { UpdateHexagonsPositionY(); }));
}

void MainMenuBackground::OnUpdate() {
  UpdateHexagonsPositionY(Clock::Current().Delta());
}

void MainMenuBackground::UpdateHexagonsPositionY(float deltaTime) {
  // Wraps at 1: from 0.95, a step of 0.1 leads to 0.05.
  hexagonsPositionY = std::fmod(hexagonsPositionY + hexagonsSpeed * deltaTime, 1.0f);
  hexagonsImage->tileOffset.y = hexagonsPositionY;
}

}  // namespace dizerod
