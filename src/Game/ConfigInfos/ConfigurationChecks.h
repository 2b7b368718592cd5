#pragma once

#include "Game/ConfigInfos/GameplayInfos.h"
#include "Game/ConfigInfos/RecordLoader.h"

// The mistakes that no single field shows.
namespace dizerod {

// That the level fits the layouts, and that its goals are about what is in it.
void CheckLevel(const GameStageInfo& level, const RecordReader& read);
// That the records which the code needs are there, and that the files agree with each other.
void CheckConfiguration(const Configuration& lists, const RecordLoader& loader);

}  // namespace dizerod
