#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Game/Utils/Serializer.h"

namespace dizerod {

// Entries of a saved list that name an item which the configuration no longer has. The game goes on
// without them, and they are written back where they stood, for a configuration that has them again.
class KeptEntries {
 public:
  void Keep(size_t position, const Json& entry);
  void Clear() { entries.clear(); }

  Json WriteBack(Json list) const;

 private:
  // In the order of their positions, each as the text that it was read from.
  std::vector<std::pair<size_t, std::string>> entries;
};

}  // namespace dizerod
