/*
 * Looks for mistakes that show only when several records or fields are put side by side, and
 * throws at the first one found. CheckLevel judges a single level and reports through the
 * RecordReader it is given. CheckConfiguration needs the finished lists and reports through the
 * RecordLoader, which remembers where each record was written. Its steps have an order: the needed
 * records come first, because the map check then takes the last stage without asking whether there
 * is one.
 */
#include "Game/ConfigInfos/ConfigurationChecks.h"

#include "Game/Constants/LayoutLimits.h"

namespace dizerod {
namespace {

// Also true for types derived from T, and false for a null pointer. It serves both as a plain test
// and as the predicate of a count.
template <class T>
bool Is(const BaseConfigInfo* info) {
  return dynamic_cast<const T*>(info) != nullptr;
}

template <class T, class Predicate>
bool AnyOf(const std::vector<T>& values, Predicate predicate) {
  return std::any_of(values.begin(), values.end(), predicate);
}

// A linear search by exact key. It ignores the type of the record, so callers pass the list of the
// one file they mean.
bool Has(const ConfigInfoList& list, const std::string& key) {
  return AnyOf(list.configInfos, [&key](const auto& info) { return info->key == key; });
}

// Stops at the first missing key. It throws Error directly, since a record that is absent has no
// place that the loader could name.
void NeedKeys(const char* file, const ConfigInfoList& list, std::span<const char* const> keys) {
  for (const char* key : keys) {
    if (!Has(list, key)) throw Error("{}, record \"{}\": is missing", file, key);
  }
}

template <class T>
void NeedOne(const char* file, const ConfigInfoList& list) {
  if (list.GetAll<T>(true).empty()) throw Error("{}: needs at least one {}", file, TypeName(typeid(T)));
}

void CheckNeededRecords(const Configuration& lists) {
  NeedKeys("materials.json", lists.materialInfoList, std::array{Materials::Key::MaterialPolen});
  NeedKeys("button-types.json", lists.buttonTypeInfoList, ButtonTypes::All);
  NeedKeys("bee-avatars.json", lists.beeAvatarInfoList, std::array{Avatars::Key::Zunira});
  NeedKeys("joysticks.json", lists.joystickInfoList, Joysticks::Key::All);
  NeedOne<InitialPlayerInfo>("initial-players.json", lists.initialPlayerInfoList);
  NeedOne<GameBeeInfo>("game-bees.json", lists.gameBeeInfoList);
  NeedOne<GameCameraInfo>("game-cameras.json", lists.gameCameraInfoList);
  NeedOne<GameStageInfo>("stages.json", lists.gameStageInfoList);
  // The tuning panel and the sandbox start from these.
  NeedOne<GameEnemyBeeCollectorInfo>("enemy-bees.json", lists.gameEnemyBeeInfoList);
  NeedOne<GameProjectileLauncherInfo>("projectile-launchers.json", lists.gameProjectileLauncherInfoList);
  NeedKeys("projectiles.json", lists.gameProjectileInfoList,
           std::array{Projectiles::Key::ProjectilePolen, Projectiles::Key::ProjectileRed});
}

// Every place of a chapter's map holds a stage, and a stage's id comes from its place in the file.
void CheckStagesFitTheMap(const ConfigInfoList& list, const RecordLoader& loader) {
  // The number of stages in one chapter. Both the expected numbers and the test for a full last
  // chapter come from it.
  constexpr int kPlaces = LayoutLimits::MapPlaces;
  const std::string rule = fmt::format("a chapter has stages 1 to {}, in order", kPlaces);
  const std::vector<const GameStageInfo*> levels = list.GetAll<GameStageInfo>();
  for (size_t i = 0; i < levels.size(); ++i) {
    const GameStageInfo& level = *levels[i];
    for (const char* difficulty : Stages::Difficulty::All) {
      // Every level looks for all its sister difficulties. The division below needs this: it takes
      // each stage to fill exactly one run of Difficulty::All.size() records.
      if (!Has(list, GameStageInfo::KeyOf(level.chapterNumber, level.stageNumber, difficulty)))
        loader.Fail(level, "difficulties", fmt::format("lacks '{}'", difficulty));
    }
    // Turns the index of a record into the zero-based place of its stage. With 3 difficulties and
    // 5 places to a chapter, record 16 has place 16 / 3 = 5, so it must be stage 5 % 5 + 1 = 1 of
    // chapter 5 / 5 + 1 = 2.
    const auto place = static_cast<int>(i / Stages::Difficulty::All.size());
    if (const int number = place % kPlaces + 1; level.stageNumber != number)
      loader.Fail(level, "stageNumber", fmt::format("must be {}: {}", number, rule));
    if (const int number = place / kPlaces + 1; level.chapterNumber != number)
      loader.Fail(level, "chapterNumber", fmt::format("must be {}: {}", number, rule));
  }
  // The loop accepts a list that stops in the middle of a chapter, so the last record must also
  // stand on the last place. Calling back() relies on the list not being empty.
  if (levels.back()->stageNumber != kPlaces)
    loader.Fail(*levels.back(), "stageNumber", fmt::format("cannot be the last: {}", rule));
}

// Items name their levels by key, while stages point to items that were read before them. The keys
// can therefore be compared only once both sides are loaded.
void CheckWhereItemsAreFound(const Configuration& lists, const RecordLoader& loader) {
  for (const ConfigInfoList* list :
       {&lists.materialInfoList, &lists.equipmentInfoList, &lists.recipeInfoList}) {
    for (const ItemInfo* item : list->GetAll<ItemInfo>()) {
      for (const std::string& key : item->obtainedStageKeys) {
        if (!Has(lists.gameStageInfoList, key))
          loader.Fail(*item, "obtainedStageKeys", fmt::format("there is no level '{}'", key));
      }
    }
  }
}

// Each required equipment reserves a slot, and no two slots can hold the same type.
void CheckRequiredEquipments(const GameStageInfo& level, const RecordReader& read) {
  read.AtMost("requiredEquipments", level.requiredEquipments.size(), LayoutLimits::EquipmentSlots,
              "equipments");
  // Compares types, not keys: two different slingshots clash just as the same one listed twice
  // does.
  std::set<std::string> types;
  for (const EquipmentInfo* equipment : level.requiredEquipments) {
    if (!types.insert(equipment->EquipmentType()).second)
      read.Fail("requiredEquipments", fmt::format("has the type '{}' twice", equipment->EquipmentType()));
  }
}

void CheckActors(const GameStageInfo& level, const RecordReader& read) {
  const auto& enemies = level.enemyBeeInfos;
  // Only shooters count towards this limit; collectors and bosses in the same list do not. An
  // enemy listed twice counts twice.
  read.AtMost("enemyBeeInfos", std::count_if(enemies.begin(), enemies.end(), Is<GameEnemyBeeShooterInfo>),
              LayoutLimits::Shooters, "shooters");
  read.AtMost("victimBeeInfos", level.victimBeeInfos.size(), LayoutLimits::VictimBees, "companions");
  // Comparing addresses is enough, because a reference to a key resolves to the one loaded record.
  // One-time projectiles are not held to this rule and may repeat.
  std::set<const GameProjectileInfo*> streams;
  for (const auto& stream : level.stageProjectileInfos) {
    if (!streams.insert(stream.projectileInfo).second)
      read.Fail("stageProjectileInfos", fmt::format("has '{}' twice", stream.projectileInfo->key));
  }
}

// A material can come from a collectable projectile with a score above 0, launched as a stream or
// once, or from the rewards for healing the sad bees. The rewards of the talk options do not count
// here.
bool CanScore(const GameStageInfo& level, const std::string& materialKey) {
  const auto isPickup = [&materialKey](const auto& entry) {
    const GameProjectileInfo& info = *entry.projectileInfo;
    return info.isCollectable && info.score > 0 &&
           (info.materialKey.empty() ? Materials::Key::MaterialPolen : info.materialKey) == materialKey;
  };
  const auto isGift = [&materialKey](const RewardInfo& reward) { return reward.item->key == materialKey; };
  return AnyOf(level.stageProjectileInfos, isPickup) || AnyOf(level.stageOneTimeProjectileInfos, isPickup) ||
         AnyOf(level.sadBees.helpSadBeeRewards, isGift);
}

void CheckGoals(const GameStageInfo& level, const RecordReader& read) {
  const GameStageInfo::EndGameCondition& goals = level.endGameConditionInfo;
  for (const auto& goal : goals.collectMaterials) {
    // A goal that is already met with nothing collected needs no source in the level.
    if (!goal.IsMetBy(0) && !CanScore(level, goal.materialKey)) {
      read.Fail("endGameConditionInfo.collectMaterials",
                fmt::format("'{}' cannot be collected in the level", goal.materialKey));
    }
  }
  for (const auto& goal : goals.killEnemies) {
    const GameEnemyBeeInfo* enemy = goal.enemyBeeInfo;
    if (std::count(level.enemyBeeInfos.begin(), level.enemyBeeInfos.end(), enemy) == 0)
      read.Fail("endGameConditionInfo.killEnemies", fmt::format("'{}' is not in the level", enemy->key));
    // Being in the level is not enough: a collector passes the test above, yet a goal to kill it
    // is refused.
    if (Is<GameEnemyBeeCollectorInfo>(enemy))
      read.Fail("endGameConditionInfo.killEnemies", fmt::format("'{}' cannot be defeated", enemy->key));
  }
  // The goal names no particular companion here, so one victim bee of whatever kind satisfies the
  // check.
  if (!goals.victimBeeDie.empty() && level.victimBeeInfos.empty())
    read.Fail("endGameConditionInfo.victimBeeDie", "there is no companion in the level");
}

}  // namespace

// Needs the references of the level resolved, since the checks follow the projectile, equipment
// and reward pointers without testing them for null.
void CheckLevel(const GameStageInfo& level, const RecordReader& read) {
  CheckRequiredEquipments(level, read);
  CheckActors(level, read);
  CheckGoals(level, read);
}

void CheckConfiguration(const Configuration& lists, const RecordLoader& loader) {
  CheckNeededRecords(lists);
  CheckStagesFitTheMap(lists.gameStageInfoList, loader);
  CheckWhereItemsAreFound(lists, loader);
}

}  // namespace dizerod
