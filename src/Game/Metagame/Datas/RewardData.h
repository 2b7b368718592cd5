#pragma once

#include <cstdint>
#include <string>

namespace dizerod {

struct ItemInfo;

// One line of a reward or a cost.
struct RewardData {
  std::string category;
  std::string key;
  std::int64_t amount = 0;

  bool operator==(const RewardData&) const = default;
};

// One stack to check or to spend.
struct ItemData {
  std::string category;
  std::string key;
  std::int64_t amount = 0;

  // Of a material or an equipment.
  const ItemInfo& GetInfo() const;

  bool operator==(const ItemData&) const = default;
};

}  // namespace dizerod
