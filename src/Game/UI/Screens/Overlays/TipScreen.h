#pragma once

#include "Game/UI/General/SmartText.h"
#include "KivUI/Screens/UIScreen.h"

namespace dizerod {

struct ItemInfo;

enum class TipPosition { Top, Bottom };

// A banner that pops up, stays for a moment and fades away.
class AlertTip : public Script {
 public:
  SmartText* messageText = nullptr;

  void Show() { ShowAsync().Forget(); }
  void Hide();

 private:
  Task<> ShowAsync();

  CancellationSource sequence;
};

// A bubble that stays until the next finger lifts.
class MessageTip : public Script {
 public:
  SmartText* messageText = nullptr;

  void Show();
  void Hide() const { GetNode().SetActive(false); }

 private:
  void OnUpdate() override;

  bool hasCalledShow = false;
};

class TipScreen : public UIFullScreen<> {
 public:
  // What a message tip keeps from the screen's sides, and by default from its origin.
  static constexpr float kBorder = 12;

  AlertTip* alertTip = nullptr;
  MessageTip* messageTip = nullptr;

  void ShowAlertTip(const std::string& message) const;
  void ShowMessageTip(const Node& origin, const ItemInfo& item, TipPosition position) const;
  void ShowMessageTip(const Node& origin, const std::string& message, TipPosition position,
                      float spacing = kBorder) const;

 private:
  void OnCreate() override;
  static void AlignTip(float spacing, TipPosition position, const Node& origin, Node& tip);
};

}  // namespace dizerod
