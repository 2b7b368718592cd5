#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the saved entries hold.
namespace dizerod {

struct EquipmentInfo;

struct Stage {
  int stageId = 0;
  bool hasWonEasy = false;
  bool hasWonMedium = false;
  bool hasWonHard = false;

  bool HasWon() const { return hasWonEasy || hasWonMedium || hasWonHard; }
};

struct Player {
  // The furthest stage opened.
  int stageId = 1;
  // Since the last win.
  int lostCount = 0;
  // In the order of their first win.
  std::vector<Stage> stageMap;

  // A fresh record for a stage never won.
  Stage GetStage(int id) const;
  void SetStage(const Stage& stage);
};

struct Material {
  std::string key;
  std::int64_t amount = 0;
};

struct Equipment {
  std::string key;

  const EquipmentInfo& GetInfo() const;
};

struct Onboarding {
  bool isEnabled = true;
  std::vector<std::string> completedOnboardingKeys;
};

}  // namespace dizerod
