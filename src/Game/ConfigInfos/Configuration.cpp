/*
 * Builds the whole game configuration from JSON files, one record type at a time. Load passes each
 * file to a shared loader with a maker function; the maker creates the record, reads its key and
 * calls the Read overload for its type, then ReadOwn where a subtype has more fields. Records
 * point to one another, so the files are loaded in order of dependence. Rules for single values
 * are checked during reading, and those for the whole configuration at the end.
 */
#include "Game/ConfigInfos/Configuration.h"

#include "Engine/Storage/AssetFiles.h"
#include "Game/ConfigInfos/ConfigurationChecks.h"
#include "Game/Constants/LayoutLimits.h"
#include "Game/Gameplay/Bees/GameSadBee.h"
#include "Game/Gameplay/Bees/GameVictimBee.h"
#include "Game/Gameplay/Projectiles/GameBullet.h"
#include "Game/Gameplay/Projectiles/GameProjectile.h"

// Reads the member of the same name as its field.
#define FIELD(name) read(#name, info.name)
// These macros expect a reader called read and a record called info in the function that uses
// them. The member's name is the field's own text, so renaming a field also changes what the JSON
// must contain.
#define REQUIRED_FIELD(name) read.Required(#name, info.name)
#define POSITIVE_FIELD(name) read.Positive(#name, info.name)
#define SIGNED_FIELD(name) read.Signed(#name, info.name)

namespace dizerod {

// Not in the unnamed namespace: RecordReader finds these by the types of their arguments.

static void Read(RecordReader& read, TierInfo& info) {
  REQUIRED_FIELD(number);
  FIELD(tierName);
  FIELD(textColor);
  FIELD(backgroundColorLight);
  FIELD(backgroundColorDark);
  // Tiers have no key of their own in the file: number 3 gets the key "3". Make skips the key for
  // this type.
  info.key = std::to_string(info.number);
}

// Also serves materials and equipments: they have no Read overload of their own, so the call
// settles on this base class.
static void Read(RecordReader& read, ItemInfo& info) {
  FIELD(nameSingular);
  FIELD(namePlural);
  FIELD(description);
  REQUIRED_FIELD(icon);
  REQUIRED_FIELD(tierInfo);
  // Stages are loaded last, so no stage record exists yet for an item to refer to; it holds keys
  // instead.
  FIELD(obtainedStageKeys);
}

static void Read(RecordReader& read, RecipeInfo::IngredientInfo& info) {
  FIELD(amount);
  REQUIRED_FIELD(ingredientItem);
  // Follows the required read, since it dereferences the item.
  if (info.ingredientItem->Category() == Items::Category::Recipe)
    read.Fail("ingredientItem", "a recipe cannot be spent");
}

static void Read(RecordReader& read, RecipeInfo& info) {
  // The cast selects the overload for the base class. Without it this function would call itself
  // without end.
  Read(read, static_cast<ItemInfo&>(info));
  REQUIRED_FIELD(resultItem);
  FIELD(ingredientInfos);
}

// The extra fields of a subtype have a function name of their own. An overload of Read for the
// subtype would be chosen in place of the one for ItemInfo, and the shared fields would be
// skipped.
static void ReadOwn(RecordReader& read, SlingshotItemInfo& info) {
  POSITIVE_FIELD(shootDamage);
  FIELD(shootCooldown);
  POSITIVE_FIELD(shootSpeed);
  POSITIVE_FIELD(shootDuration);
  POSITIVE_FIELD(bulletCount);
  FIELD(bulletCooldown);
  FIELD(bulletDelayToStartCooldown);
}

static void ReadOwn(RecordReader& read, ShieldItemInfo& info) {
  FIELD(cooldown);
}

static void ReadOwn(RecordReader& read, HelmetItemInfo& info) {
  FIELD(cooldown);
}

static void ReadOwn(RecordReader& read, JetpackItemInfo& info) {
  FIELD(incrementSpeed);
  FIELD(energyConsumeMultiplier);
}

static void ReadOwn(RecordReader& read, SharingGlovesItemInfo& info) {
  POSITIVE_FIELD(materialMultiplier);
}

static void Read(RecordReader& read, RewardInfo& info) {
  REQUIRED_FIELD(item);
  FIELD(amount);
}

static void Read(RecordReader& read, BeeAvatarInfo& info) {
  FIELD(name);
  REQUIRED_FIELD(icon);
}

static void Read(RecordReader& read, SituationInfo::TalkOptionInfo& info) {
  FIELD(action);
  FIELD(thought);
  FIELD(speech);
  FIELD(feedback);
  FIELD(winMessage);
  FIELD(isCorrectChoice);
  FIELD(requiredEquipments);
}

static void Read(RecordReader& read, SituationInfo& info) {
  REQUIRED_FIELD(beeAvatar);
  FIELD(beeMessage);
  FIELD(talkOptions);
  if (info.talkOptions.empty()) read.Fail("talkOptions", "needs at least one answer");
  // The dialogue has a fixed number of answer rows, so together with the check above the count
  // must lie between 1 and AnswerRows.
  read.AtMost("talkOptions", info.talkOptions.size(), LayoutLimits::AnswerRows, "answers");
  FIELD(loseStageMessage);
}

static void Read(RecordReader& read, InitialPlayerInfo& info) {
  FIELD(rewardInfos);
}

static void Read(RecordReader& read, ButtonTypeInfo& info) {
  // Make has already read the key as free text. This second read holds it to the button types that
  // the code knows.
  read.OneOf("key", info.key, ButtonTypes::All);
  REQUIRED_FIELD(bgSprite);
  FIELD(textColor);
}

static void Read(RecordReader& read, GameBeeInfo& info) {
  POSITIVE_FIELD(speed);
  FIELD(restSpeed);
  POSITIVE_FIELD(maxEnergy);
  FIELD(spendEnergyPerMove);
  FIELD(idleSpendEnergyPerSecond);
  FIELD(recoveredEnergyPerSecond);
  FIELD(restOnInitialAxisX);
  FIELD(restOnInitialAxisY);
  FIELD(shootDamage);
  FIELD(shootCooldown);
  FIELD(shootSpeed);
  FIELD(shootDuration);
}

static void Read(RecordReader& read, GameCameraInfo& info) {
  FIELD(minSpeedRatio);
  FIELD(minSpeedDistance);
  FIELD(maxSpeedDistance);
}

static void Read(RecordReader& read, GameEnemyBeeInfo& info) {
  POSITIVE_FIELD(speed);
}

// Shared by shooters and bosses, whose ReadOwn functions call it by name before reading the rest.
static void ReadFighter(RecordReader& read, FighterTuning& info) {
  FIELD(life);
  FIELD(shootingTime);
  FIELD(shootSpeed);
  FIELD(shootDuration);
  FIELD(shootCooldown);
  SIGNED_FIELD(shootMaterialDamage);
  FIELD(shootEnergyDamage);
  SIGNED_FIELD(collisionMaterialDamage);
  FIELD(collisionEnergyDamage);
}

static void ReadOwn(RecordReader& read, GameEnemyBeeCollectorInfo& info) {
  FIELD(maxForwardDistance);
  FIELD(skipProjectiles);
}

static void ReadOwn(RecordReader& read, GameEnemyBeeShooterInfo& info) {
  ReadFighter(read, info);
  FIELD(showLife);
  // The limit counts only for enemies that show their lives, because only those need a pip for
  // each. Both life and showLife must have been read by now.
  if (info.showLife) read.AtMost("life", info.life, LayoutLimits::LifePips, "lives");
  FIELD(restingTime);
  FIELD(shootStunDuration);
}

static void ReadOwn(RecordReader& read, GameEnemyBeeBossInfo& info) {
  ReadFighter(read, info);
  FIELD(laughTime);
  FIELD(idleTime);
  FIELD(hyperBeamTime);
  FIELD(hyperBeamIndicatorTime);
  read.TemplateAddress<GameBulletDamage>("bulletTemplate", info.bulletTemplate);
}

static void Read(RecordReader& read, MovementInfo& info) {
  POSITIVE_FIELD(speed);
  POSITIVE_FIELD(curveMultiplierX);
  SIGNED_FIELD(curveMultiplierY);
  FIELD(curveX);
  REQUIRED_FIELD(curveY);
}

static void Read(RecordReader& read, GameProjectileInfo& info) {
  read.OneOf("projectileKey", info.projectileKey, Projectiles::Key::All);
  read.MaterialKey("materialKey", info.materialKey, false);
  FIELD(isCollectable);
  FIELD(isDestroyable);
  SIGNED_FIELD(score);
  FIELD(energyDamage);
  FIELD(showIndicator);
  FIELD(indicatorColor);
  SIGNED_FIELD(rotationSpeed);
  read.Named("rotationDirection", info.rotationDirection, {"Left", "Right", "Random"});
  read.TemplateAddress<GameProjectile>("template", info.actorTemplate);
  FIELD(movementInfos);
  // A projectile has to have a movement to follow, and the index check below counts on these
  // entries too.
  if (info.movementInfos.empty()) read.Fail("movementInfos", "needs at least one variant");
  FIELD(forceUseMovementIndex);
  SIGNED_FIELD(forcedMovementIndex);
  // Converted to int before subtracting, because an unsigned size of 0 would wrap round to a huge
  // number. Three variants allow the indices 0 to 2; with none, last is -1 and every forced index
  // is refused.
  const int last = static_cast<int>(info.movementInfos.size()) - 1;
  // The index is checked only when it is to be used, so otherwise it may hold any number.
  if (info.forceUseMovementIndex && (info.forcedMovementIndex < 0 || info.forcedMovementIndex > last))
    read.Fail("forcedMovementIndex", fmt::format("must be from 0 to {}", last));
}

static void Read(RecordReader& read, GameProjectileLauncherInfo& info) {
  FIELD(minLaunchPerSecond);
  POSITIVE_FIELD(maxLaunchPerSecond);
}

static void Read(RecordReader& read, GameSadBeeInfo& info) {
  FIELD(timeToHeal);
  POSITIVE_FIELD(speed);
  read.TemplateAddress<GameSadBee>("template", info.actorTemplate);
  FIELD(avatarInfo);
}

static void Read(RecordReader& read, GameVictimBeeInfo& info) {
  POSITIVE_FIELD(health);
  FIELD(stateIdleTime);
  FIELD(minSpeed);
  FIELD(maxSpeed);
  read.TemplateAddress<GameVictimBee>("template", info.actorTemplate);
}

static void Read(RecordReader& read, GameWindInfo& info) {
  SIGNED_FIELD(forceOnPlayerBee);
  SIGNED_FIELD(forceOnMaterial);
  SIGNED_FIELD(forceOnRocks);
  SIGNED_FIELD(forceOnEnemyBee);
  read.Named("windDirection", info.windDirection, {"Left", "Right"});
}

static void Read(RecordReader& read, JoystickInfo& info) {
  // As with button types, this narrows the key that Make has read to the known ones.
  read.OneOf("key", info.key, Joysticks::Key::All);
  POSITIVE_FIELD(intensity);
}

static void Read(RecordReader& read, GameStageInfo::StageProjectileInfo& info) {
  // A stage gives its own launch rates for each projectile, apart from those in the launcher
  // records.
  FIELD(minLaunchPerSecond);
  POSITIVE_FIELD(maxLaunchPerSecond);
  REQUIRED_FIELD(projectileInfo);
}

static void Read(RecordReader& read, GameStageInfo::StageOneTimeProjectileInfo& info) {
  FIELD(launchTime);
  REQUIRED_FIELD(projectileInfo);
}

static void Read(RecordReader& read, GameStageInfo::StageWindInfo& info) {
  FIELD(startTime);
  FIELD(duration);
  REQUIRED_FIELD(windInfo);
}

static void Read(RecordReader& read, GameStageInfo::StageSadBeeInfo& info) {
  FIELD(waitToEnterDuration);
  FIELD(idleDuration);
  REQUIRED_FIELD(sadBeeInfo);
}

static void Read(RecordReader& read, GameStageInfo::StageSadBees& info) {
  FIELD(sadBeeInfos);
  FIELD(helpSadBeeRewards);
  FIELD(helpSadBeeAvatar);
  FIELD(helpSadBeeMessage);
  // The avatar is optional until there is a message for it to speak. That is why it is read a
  // second time, as required, and only after the message is known.
  if (!info.helpSadBeeMessage.empty()) REQUIRED_FIELD(helpSadBeeAvatar);
}

static void Read(RecordReader& read, CollectMaterialEndGameConditionData& info) {
  FIELD(isWinCondition);
  FIELD(waitTimeOut);
  read.MaterialKey("materialKey", info.materialKey);
  FIELD(materialAmount);
  read.Named("materialAmountMode", info.materialAmountMode,
             {"Less", "Bigger", "Equals", "EqualsOrLess", "EqualsOrBigger"});
}

static void Read(RecordReader& read, GameStageInfo::KillEnemyBeeEndGameConditionInfo& info) {
  FIELD(isWinCondition);
  // Refers to the enemy's record itself, so enemies have to be loaded before stages.
  REQUIRED_FIELD(enemyBeeInfo);
}

static void Read(RecordReader& read, VictimBeeDieEndGameConditionData& info) {
  FIELD(isWinCondition);
}

static void Read(RecordReader& read, GameStageInfo::EndGameCondition& info) {
  FIELD(collectMaterials);
  FIELD(killEnemies);
  FIELD(victimBeeDie);
}

static void Read(RecordReader& read, GameStageInfo& info) {
  REQUIRED_FIELD(chapterNumber);
  REQUIRED_FIELD(stageNumber);
  read.OneOf("difficulty", info.difficulty, Stages::Difficulty::All);
  POSITIVE_FIELD(areaSize);
  SIGNED_FIELD(timerSeconds);
  FIELD(stageRecipe);
  FIELD(enemyBeeInfos);
  FIELD(victimBeeInfos);
  FIELD(sadBees);
  FIELD(stageProjectileInfos);
  FIELD(stageOneTimeProjectileInfos);
  FIELD(stageWindInfos);
  FIELD(requiredEquipments);
  FIELD(endGameConditionInfo);
  FIELD(correctTalkOptionRewards);
  FIELD(wrongTalkOptionRewards);
  // Composed from the three parts read at the top, so it must come after them. Make reads no key
  // for stages.
  info.key = GameStageInfo::KeyOf(info.chapterNumber, info.stageNumber, info.difficulty);
  // Last, because it is given the whole record and its key.
  CheckLevel(info, read);
}

namespace {

using InfoPointer = RecordLoader::InfoPointer;

// The common path for a record: create it, read the key unless it is derived, read the fields,
// then those of the subtype. Adding a record type takes a Read overload that accepts it and a line
// in Load.
template <class T>
InfoPointer Make(RecordReader& read) {
  const auto info = std::make_shared<T>();
  // The Read functions of these two types build the key from other members. A further type that
  // does so must be listed here, or its file would have to supply a key as well.
  constexpr bool hasDerivedKey = std::is_same_v<T, TierInfo> || std::is_same_v<T, GameStageInfo>;
  if (!hasDerivedKey) read.Required("key", info->key);
  Read(read, *info);
  // Has to be if constexpr: ReadOwn exists only for equipments and enemy bees, and an ordinary if
  // would not compile for the other types.
  if constexpr (std::is_base_of_v<EquipmentInfo, T> || std::is_base_of_v<GameEnemyBeeInfo, T>)
    ReadOwn(read, *info);
  return info;
}

// The type is read before any record exists, because it decides which class to create. Make then
// reads the remaining members from the same reader.
InfoPointer MakeEquipment(RecordReader& read) {
  namespace Type = Items::Equipments::Type;
  std::string type;
  read.OneOf("equipmentType", type, Type::All);
  if (type == Type::Helmet) return Make<HelmetItemInfo>(read);
  if (type == Type::JetPack) return Make<JetpackItemInfo>(read);
  if (type == Type::SharingGloves) return Make<SharingGlovesItemInfo>(read);
  if (type == Type::Shield) return Make<ShieldItemInfo>(read);
  // Whatever type is left counts as a slingshot. One added to Type::All therefore needs its own
  // branch above.
  return Make<SlingshotItemInfo>(read);
}

// Works like MakeEquipment, with the category choosing the class.
InfoPointer MakeEnemyBee(RecordReader& read) {
  std::string category;
  read.OneOf("category", category, EnemyBees::Category::All);
  if (category == EnemyBees::Category::Collector) return Make<GameEnemyBeeCollectorInfo>(read);
  if (category == EnemyBees::Category::Shooter) return Make<GameEnemyBeeShooterInfo>(read);
  // The remaining category is taken for the boss, so a new one needs a branch before this line.
  return Make<GameEnemyBeeBossInfo>(read);
}

}  // namespace

std::string Configuration::ReadShipped(const std::string& fileName) {
  // Names are relative to the config folder: "tiers.json" is read from "config/tiers.json".
  return AssetFiles::Read("config/" + fileName);
}

// A record can refer only to those read before it.
Configuration Configuration::Load(const ReadFile& readFile) {
  // One loader serves all the files, since it has to know the earlier records when later ones
  // refer to them.
  RecordLoader loader(readFile);
  Configuration lists;
  // Tiers come first because every material, equipment and recipe requires one.
  lists.tierInfoList = loader.Load("tiers.json", Make<TierInfo>);
  lists.materialInfoList = loader.Load("materials.json", Make<MaterialInfo>);
  lists.equipmentInfoList = loader.Load("equipments.json", MakeEquipment);
  // Needs materials and equipments in place for its results and ingredients.
  lists.recipeInfoList = loader.Load("recipes.json", Make<RecipeInfo>);
  // Starting rewards name items, so all three item files precede this one.
  lists.initialPlayerInfoList = loader.Load("initial-players.json", Make<InitialPlayerInfo>);
  lists.buttonTypeInfoList = loader.Load("button-types.json", Make<ButtonTypeInfo>);
  // Precedes situations, which require an avatar, and also sad bees and stages, which may name
  // one.
  lists.beeAvatarInfoList = loader.Load("bee-avatars.json", Make<BeeAvatarInfo>);
  lists.situationInfoList = loader.Load("situations.json", Make<SituationInfo>);
  lists.gameBeeInfoList = loader.Load("game-bees.json", Make<GameBeeInfo>);
  lists.gameCameraInfoList = loader.Load("game-cameras.json", Make<GameCameraInfo>);
  lists.joystickInfoList = loader.Load("joysticks.json", Make<JoystickInfo>);
  lists.gameEnemyBeeInfoList = loader.Load("enemy-bees.json", MakeEnemyBee);
  lists.gameProjectileInfoList = loader.Load("projectiles.json", Make<GameProjectileInfo>);
  lists.gameProjectileLauncherInfoList =
      loader.Load("projectile-launchers.json", Make<GameProjectileLauncherInfo>);
  lists.sadBeeInfoList = loader.Load("sad-bees.json", Make<GameSadBeeInfo>);
  lists.victimBeeInfoList = loader.Load("victim-bees.json", Make<GameVictimBeeInfo>);
  lists.windInfoList = loader.Load("winds.json", Make<GameWindInfo>);
  // Stages come last, as they refer to recipes, equipments, enemies, projectiles, sad bees,
  // victims and winds.
  lists.gameStageInfoList = loader.Load("stages.json", Make<GameStageInfo>);
  // Runs once all lists are filled, so it can compare records across files.
  CheckConfiguration(lists, loader);
  return lists;
}

}  // namespace dizerod
