/*
 * Compares a score with the set amount. For an amount of 10, Less accepts 9 but not 10, while
 * EqualsOrLess accepts both.
 */
#include "Game/Gameplay/Data/Tuning.h"

namespace dizerod {

bool CollectMaterialEndGameConditionData::IsMetBy(int score) const {
  switch (materialAmountMode) {
    case MaterialAmountMode::Less:
      return score < materialAmount;
    case MaterialAmountMode::Bigger:
      return score > materialAmount;
    case MaterialAmountMode::Equals:
      return score == materialAmount;
    case MaterialAmountMode::EqualsOrLess:
      return score <= materialAmount;
    case MaterialAmountMode::EqualsOrBigger:
      return score >= materialAmount;
  }
  // Each enumerator returns above, so this serves only values outside the enum.
  return false;
}

}  // namespace dizerod
