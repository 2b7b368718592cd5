/*
 * Stores skipped list entries as text with their index, and later inserts them into the list
 * again.
 */
#include "Game/Metagame/Caches/KeptEntries.h"

#include <nlohmann/json.hpp>

namespace dizerod {

void KeptEntries::Keep(size_t position, const Json& entry) {
  entries.emplace_back(position, entry.dump());
}

Json KeptEntries::WriteBack(Json list) const {
  for (const auto& [position, text] : entries) {
    // Ascending order makes each index right again; one past the end is appended.
    const auto place = list.begin() + static_cast<std::ptrdiff_t>(std::min(position, list.size()));
    list.insert(place, Json::parse(text));
  }
  return list;
}

}  // namespace dizerod
