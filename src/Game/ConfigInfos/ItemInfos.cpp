/*
 * Turns the stage keys of an item into lines for the player and rewards into plain data. Each key
 * is parsed, grouped under its stage number in order of first appearance, and written as one line
 * per group.
 */
#include "Game/ConfigInfos/ItemInfos.h"

#include <fmt/format.h>

#include <charconv>

namespace dizerod {
namespace {

struct StageNameData {
  int stageNumber = 0;
  std::vector<std::string> difficultyNames;
};

// In "1-2-easy" the first dash ends the chapter, which is skipped; from_chars reads 2 and stops at
// the second dash, and the rest is the difficulty.
StageNameData ParseStageKey(const std::string& key) {
  StageNameData data;
  const char* const end = key.data() + key.size();
  const char* const dash = std::find(key.data(), end, '-');
  // Without a dash, the search ends at the end of the key. The number is then read from an empty
  // range, which fails and leads to the error below.
  const auto [rest, error] = std::from_chars(std::min(dash + 1, end), end, data.stageNumber);
  if (error != std::errc() || rest == end || *rest != '-') throw Error("'{}' is not a stage key", key);
  data.difficultyNames = {Stages::Difficulty::GetName({rest + 1, std::find(rest + 1, end, '-')})};
  return data;
}

}  // namespace

std::vector<std::string> ItemInfo::GetObtainedAtStageNames() const {
  std::vector<StageNameData> stages;
  for (const std::string& stageKey : obtainedStageKeys) {
    const StageNameData parsed = ParseStageKey(stageKey);
    auto stage = std::find_if(stages.begin(), stages.end(), [&parsed](const StageNameData& each) {
      return each.stageNumber == parsed.stageNumber;
    });
    // Inserting may move the whole vector, so the iterator must be taken again from the result.
    if (stage == stages.end()) stage = stages.insert(stage, {parsed.stageNumber});
    auto& names = stage->difficultyNames;
    if (std::count(names.begin(), names.end(), parsed.difficultyNames[0]) == 0)
      names.push_back(parsed.difficultyNames[0]);
  }

  std::vector<std::string> lines;
  lines.reserve(stages.size());
  for (const auto& [stageNumber, names] : stages) {
    // Names are kept without repeats, so an equal count means that every difficulty is there and
    // the brackets can go.
    lines.push_back(names.size() == Stages::Difficulty::All.size()
                        ? fmt::format("Nível {}", stageNumber)
                        : fmt::format("Nível {} ({})", stageNumber, fmt::join(names, ", ")));
  }
  return lines;
}

std::vector<RewardData> RewardInfoExtensions::ToDataEnum(const std::vector<RewardInfo>& rewardInfos) {
  std::vector<RewardData> rewards;
  rewards.reserve(rewardInfos.size());
  for (const RewardInfo& info : rewardInfos) rewards.push_back(info.ToData());
  return rewards;
}

}  // namespace dizerod
