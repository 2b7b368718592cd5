#pragma once

#include "Game/ConfigInfos/ItemInfos.h"
#include "Game/Metagame/Models/Models.h"
#include "KivEvents/IEvent.h"

namespace dizerod {

struct ItemFlags {
  enum : unsigned {
    HideAmount = 1,
    DisablePopup = 2,
    DisableInteraction = 4,
    Selected = 8,
    Grayscale = 32,
    Locked = 64
  };
};

// What a widget needs to show an item.
class IItemUI {
 public:
  virtual ~IItemUI() = default;

  // Of ItemFlags.
  unsigned flags = 0;

  const ItemInfo& Info() const { return *info; }
  const std::string& Key() const { return info->key; }
  std::string Category() const { return info->Category(); }
  int Tier() const { return info->tierInfo->number; }
  virtual std::int64_t Amount() const { return 1; }
  // Fires when the stock that it shows may have changed.
  IEvent& UpdatedEvent() const { return *updatedEvent; }

 protected:
  explicit IItemUI(const ItemInfo& info) : info(&info) {}

  IEvent* updatedEvent = &NullEvent::Instance();

 private:
  const ItemInfo* info;
};

using ItemUIs = std::vector<std::shared_ptr<IItemUI>>;

class EquipmentItemUI : public IItemUI {
 public:
  explicit EquipmentItemUI(const std::string& key);

  static std::shared_ptr<EquipmentItemUI> Create(const std::string& key) {
    return std::make_shared<EquipmentItemUI>(key);
  }
  static std::shared_ptr<EquipmentItemUI> Create(const Equipment& equipment) { return Create(equipment.key); }
  static std::vector<std::shared_ptr<EquipmentItemUI>> Create(const std::vector<Equipment>& equipments);
  // Fails for an equipment that the player does not own.
  static std::shared_ptr<EquipmentItemUI> CreateForCache(const std::string& key);
  // What the player owns: the highest tier first, and within a tier in the order of the configuration.
  static std::vector<std::shared_ptr<EquipmentItemUI>> CreateOwned();

  Equipment GetEquipment() const { return {Key()}; }
  std::string EquipmentType() const { return static_cast<const EquipmentInfo&>(Info()).EquipmentType(); }
};

class MaterialItemUI : public IItemUI {
 public:
  explicit MaterialItemUI(std::shared_ptr<const Material> material);

  static std::shared_ptr<MaterialItemUI> Create(const std::string& key, std::int64_t amount = 1);
  static std::shared_ptr<MaterialItemUI> Create(const Material& material);
  // Its amount follows the player's stock.
  static std::shared_ptr<MaterialItemUI> CreateForCache(const std::string& key);

  std::int64_t Amount() const override { return material->amount; }

 private:
  std::shared_ptr<const Material> material;
};

class RecipeItemUI : public IItemUI {
 public:
  explicit RecipeItemUI(const std::string& key);

  static std::shared_ptr<RecipeItemUI> Create(const std::string& key) {
    return std::make_shared<RecipeItemUI>(key);
  }
};

namespace ItemUIFactory {
std::shared_ptr<IItemUI> Create(const RewardData& reward);
std::shared_ptr<IItemUI> Create(const ItemInfo& info, std::int64_t amount = 1);
ItemUIs Create(const std::vector<RewardData>& rewards);
}  // namespace ItemUIFactory

}  // namespace dizerod
