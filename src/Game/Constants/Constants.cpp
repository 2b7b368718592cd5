/*
 * Turns stored text keys into the names shown for them, comparing by content one key at a time.
 * Item and joystick lookups throw on an unknown key, while a difficulty falls through and comes
 * back unchanged.
 */
#include "Game/Constants/Constants.h"

#include "Engine/Core/Error.h"

namespace dizerod {

std::string Items::Category::GetName(const std::string& category) {
  if (category == Equipment) return "Equipamento";
  if (category == Material) return "Material";
  if (category == Recipe) return "Receita";
  throw Error("There is no name for category item {}", category);
}

std::string Items::Equipments::Type::GetName(const std::string& type) {
  if (type == Helmet) return "Capacete de Proteção";
  if (type == JetPack) return "Mochila a Jato";
  if (type == SharingGloves) return "Luvas da Partilha";
  if (type == Shield) return "Escudo da Dizerod";
  if (type == Slingshot) return "Estilingue de Pólen";
  throw Error("There is no name for equipment type {}", type);
}

std::string Stages::Difficulty::GetName(const std::string& difficulty) {
  if (difficulty == Easy) return "Fácil";
  if (difficulty == Medium) return "Médio";
  if (difficulty == Hard) return "Difícil";
  return difficulty;
}

std::string Joysticks::Name::GetName(const std::string& key) {
  // Inside this namespace a bare `Stick` is the display name "Stick", so the key "stick" has to be
  // written `Key::Stick`.
  if (key == Key::Stick) return Stick;
  if (key == Key::Swipe) return Swipe;
  throw Error("There is no joystick name for key {}", key);
}

}  // namespace dizerod
