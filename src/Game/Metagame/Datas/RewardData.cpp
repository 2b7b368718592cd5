/*
 * Resolves a stack to its item info through the repository.
 */
#include "Game/Metagame/Datas/RewardData.h"

#include "Game/App/Provider.h"

namespace dizerod {

const ItemInfo& ItemData::GetInfo() const {
  return Provider::Instance().Repository().GetItemInfo(category, key);
}

}  // namespace dizerod
