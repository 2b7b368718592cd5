#pragma once

#include "Game/ConfigInfos/ItemInfos.h"

namespace dizerod {

struct BeeAvatarInfo : BaseConfigInfo {
  std::string name;
  Sprite icon;
};

// The dilemma before a stage. Record i belongs to stage id i + 1.
struct SituationInfo : BaseConfigInfo {
  struct TalkOptionInfo {
    std::string action;
    std::string thought;
    std::string speech;
    std::string feedback;
    std::string winMessage;
    bool isCorrectChoice = false;
    // The player must own an equipment of each of these types.
    std::vector<const EquipmentInfo*> requiredEquipments;
  };

  const BeeAvatarInfo* beeAvatar = nullptr;
  std::string beeMessage;
  std::vector<TalkOptionInfo> talkOptions;
  std::string loseStageMessage;
};

struct InitialPlayerInfo : BaseConfigInfo {
  std::vector<RewardInfo> rewardInfos;
};

struct ButtonTypeInfo : BaseConfigInfo {
  Sprite bgSprite;
  Color textColor;
};

}  // namespace dizerod
