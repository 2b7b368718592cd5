/*
 * Defines what a player can own, with ItemInfo as the common base and one struct for each kind.
 * Category and EquipmentType are answered by the concrete type instead of being stored, so a
 * record cannot contradict its own kind. Rewards and recipes point to any item through the base.
 */
#pragma once

#include <cstdint>

#include "Engine/Graphics/Sprite.h"
#include "Game/Constants/Constants.h"
#include "Game/Metagame/Datas/RewardData.h"
#include "KivConfig/ConfigInfoList.h"

namespace dizerod {

// Its key is its number.
struct TierInfo : BaseConfigInfo {
  int number = 0;
  std::string tierName;
  Color textColor;
  Color backgroundColorLight;
  Color backgroundColorDark;
};

// Abstract, because Category has no answer here. Only the concrete kinds can be created.
struct ItemInfo : BaseConfigInfo {
  std::string nameSingular;
  std::string namePlural;
  std::string description;
  Sprite icon;
  const TierInfo* tierInfo = nullptr;
  // Such as "1-2-easy".
  std::vector<std::string> obtainedStageKeys;

  virtual std::string Category() const = 0;
  // Only exactly 1 is singular; 0 and negative amounts take the plural.
  const std::string& GetName(std::int64_t amount) const { return amount == 1 ? nameSingular : namePlural; }
  std::string GetCategoryName() const { return Items::Category::GetName(Category()); }
  // "Nível 2", or "Nível 3 (Médio, Difícil)" where not every difficulty has it.
  std::vector<std::string> GetObtainedAtStageNames() const;
};

struct MaterialInfo : ItemInfo {
  std::string Category() const override { return Items::Category::Material; }
};

struct RecipeInfo : ItemInfo {
  struct IngredientInfo {
    int amount = 0;
    const ItemInfo* ingredientItem = nullptr;
  };

  // Any kind of item can be the result or an ingredient, as both point to the base.
  const ItemInfo* resultItem = nullptr;
  std::vector<IngredientInfo> ingredientInfos;

  std::string Category() const override { return Items::Category::Recipe; }
};

struct EquipmentInfo : ItemInfo {
  std::string Category() const override { return Items::Category::Equipment; }
  // Tells which slot an equipment takes. Two records with different keys but the same type cannot
  // both be required by a stage.
  virtual std::string EquipmentType() const = 0;
};

// The defaults hold for fields that the record leaves out, so changing one here alters every
// slingshot that relies on it.
struct SlingshotItemInfo : EquipmentInfo {
  int shootDamage = 1;
  float shootCooldown = 0.5f;
  float shootSpeed = 1400;
  float shootDuration = 10;
  int bulletCount = 2;
  float bulletCooldown = 2;
  float bulletDelayToStartCooldown = 0.5f;

  std::string EquipmentType() const override { return Items::Equipments::Type::Slingshot; }
};

struct ShieldItemInfo : EquipmentInfo {
  float cooldown = 0;

  std::string EquipmentType() const override { return Items::Equipments::Type::Shield; }
};

struct HelmetItemInfo : EquipmentInfo {
  float cooldown = 0;

  std::string EquipmentType() const override { return Items::Equipments::Type::Helmet; }
};

struct JetpackItemInfo : EquipmentInfo {
  float incrementSpeed = 0;
  float energyConsumeMultiplier = 1;

  std::string EquipmentType() const override { return Items::Equipments::Type::JetPack; }
};

struct SharingGlovesItemInfo : EquipmentInfo {
  float materialMultiplier = 0;

  std::string EquipmentType() const override { return Items::Equipments::Type::SharingGloves; }
};

// The item is referred to, not owned.
struct RewardInfo {
  const ItemInfo* item = nullptr;
  std::int64_t amount = 0;

  // Replaces the pointer by category and key, so the result no longer depends on the record. The
  // item must be set, as it is read without a test.
  RewardData ToData() const { return {item->Category(), item->key, amount}; }
};

namespace RewardInfoExtensions {
// Gives one entry per reward in the same order, without adding up repeated items.
std::vector<RewardData> ToDataEnum(const std::vector<RewardInfo>& rewardInfos);
}

}  // namespace dizerod
