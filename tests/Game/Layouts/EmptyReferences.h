#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "Engine/Scene/Script.h"

namespace dizerod {

using EmptyReferenceCallback = std::function<void(std::string_view type, std::string_view field)>;

// Calls back for every reference of `script` that a layout fills and that is still empty. The list of
// them is made from the headers when the tests are built.
void FindEmptyReferences(const Script& script, const EmptyReferenceCallback& found);

template <class T, class Fields>
void Check(const Script& script, const EmptyReferenceCallback& found, std::string_view type,
           const Fields& fields) {
  if constexpr (std::is_base_of_v<Script, T>) {
    if (const T* object = dynamic_cast<const T*>(&script)) {
      fields(*object, [&](std::string_view field, const void* target) {
        if (!target) found(type, field);
      });
    }
  }
}

}  // namespace dizerod
