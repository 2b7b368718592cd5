/*
 * Keeps the whole text under one localStorage key, through a page function that answers with a
 * value or a refusal, which is thrown here as an Error.
 */
#include "Engine/Host/Web/BrowserStorage.h"

#include <emscripten/val.h>

#include "Engine/Core/Error.h"

namespace dizerod {
namespace {

using emscripten::val;

// The page makes the call, because what JavaScript throws cannot be caught here.
template <class... Texts>
val CallStorage(const std::string& method, const Texts&... texts) {
  const val outcome = val::module_property("page").call<val>("callStorage", method, texts...);
  if (outcome["refusal"].isString()) throw Error("{}", outcome["refusal"].as<std::string>());
  return outcome["value"];
}

}  // namespace

std::optional<std::string> BrowserStorage::Read() {
  const val text = CallStorage("getItem", item);
  // A missing key gives null, which differs from an empty text.
  return text.isNull() ? std::nullopt : std::optional(text.as<std::string>());
}

void BrowserStorage::Write(const std::string& text) {
  CallStorage("setItem", item, text);
}

std::string BrowserStorage::SetAside() {
  std::string refuge =
      FreeDamagedName(item, [](const std::string& name) { return !CallStorage("getItem", name).isNull(); });
  // Copied before the original is removed, so a refused copy leaves the original in place.
  CallStorage("setItem", refuge, Read().value_or(""));
  CallStorage("removeItem", item);
  return refuge;
}

}  // namespace dizerod
