#pragma once

#include <vector>

#include "Game/Metagame/Datas/RewardData.h"

namespace dizerod::RewardApplier {

// In one save transaction. Gives what took effect: the materials, then the new recipes, then the new
// equipment.
std::vector<RewardData> Apply(const std::vector<RewardData>& rewards);

}  // namespace dizerod::RewardApplier
