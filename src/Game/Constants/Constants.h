/*
 * Gathers the text keys by which the game's code and configuration refer to items, stages,
 * projectiles, enemies and controls. Each group sits in its own namespace, and where one has an
 * `All` array, that array lists the group's keys for code that offers or walks through them. The
 * `GetName` functions declared beside some groups map a key to its display name. Everything is
 * `inline constexpr`, so the header can be included in many places and still define each constant
 * once.
 */
#pragma once

#include <array>
#include <limits>
#include <string>

#include "Engine/Core/Color.h"

namespace dizerod {

namespace Items::Category {
inline constexpr char Equipment[] = "equipment";
inline constexpr char Material[] = "material";
inline constexpr char Recipe[] = "recipe";
// Throws on a category it doesn't know, so a new key here also needs a branch in the .cpp.
std::string GetName(const std::string& category);
}  // namespace Items::Category

namespace Items::Equipments::Type {
inline constexpr char Helmet[] = "helmet";
inline constexpr char JetPack[] = "jetpack";
inline constexpr char SharingGloves[] = "sharing-gloves";
inline constexpr char Shield[] = "shield";
inline constexpr char Slingshot[] = "slingshot";
// The elements decay to `const char*`, which is why keys of different lengths fit in one array.
// Comparing two elements with == would compare addresses, so turn one into a `std::string` first.
// A new key isn't picked up by itself; it must be added here by hand.
inline constexpr std::array All{Helmet, JetPack, SharingGloves, Shield, Slingshot};
// Throws for a key without a branch, so extend it together with `All`.
std::string GetName(const std::string& type);
}  // namespace Items::Equipments::Type

namespace Stages::Difficulty {
inline constexpr char Easy[] = "easy";
inline constexpr char Medium[] = "medium";
inline constexpr char Hard[] = "hard";
inline constexpr std::array All{Easy, Medium, Hard};
// Any other text is its own name.
std::string GetName(const std::string& difficulty);
}  // namespace Stages::Difficulty

namespace Materials::Key {
inline constexpr char MaterialPolen[] = "polen";
inline constexpr char MaterialLascaMadeiraAncestral[] = "lasca-madeira-ancestral";
inline constexpr char MaterialLavandaMagica[] = "lavanda-magica";
inline constexpr char MaterialFolhagemDourada[] = "folhagem-dourada";
// The constant's name and its text differ: lookups go by "mel-da-colmeia", and so does the
// matching projectile key.
inline constexpr char MaterialMelDaDizerod[] = "mel-da-colmeia";
inline constexpr char MaterialPolenDourado[] = "polen-dourado";
inline constexpr std::array All{MaterialPolen,           MaterialLascaMadeiraAncestral, MaterialLavandaMagica,
                                MaterialFolhagemDourada, MaterialMelDaDizerod,          MaterialPolenDourado};
}  // namespace Materials::Key

namespace Projectiles::Key {
// The first six keys are the material keys with "projectile-" in front, such as "polen" and
// "projectile-polen". Keep both lists in step when a material's text changes.
inline constexpr char ProjectilePolen[] = "projectile-polen";
inline constexpr char ProjectileLascaMadeiraAncestral[] = "projectile-lasca-madeira-ancestral";
inline constexpr char ProjectileLavandaMagica[] = "projectile-lavanda-magica";
inline constexpr char ProjectileFolhagemDourada[] = "projectile-folhagem-dourada";
inline constexpr char ProjectileMelDaDizerod[] = "projectile-mel-da-colmeia";
inline constexpr char ProjectilePolenDourado[] = "projectile-polen-dourado";
// From here on the keys have no material of the same name.
inline constexpr char ProjectileRed[] = "projectile-red";
inline constexpr char ProjectileBee[] = "projectile-bee";
inline constexpr char ProjectileWind[] = "projectile-wind";
inline constexpr std::array All{ProjectilePolen,         ProjectileLascaMadeiraAncestral,
                                ProjectileLavandaMagica, ProjectileFolhagemDourada,
                                ProjectileMelDaDizerod,  ProjectilePolenDourado,
                                ProjectileRed,           ProjectileBee,
                                ProjectileWind};
}  // namespace Projectiles::Key

namespace Onboardings::Keys {
// These keys are written with underscores, unlike the hyphenated item keys.
inline constexpr char GamePresentation[] = "game_presentation";
inline constexpr char FirstStage[] = "first_stage";
inline constexpr char FirstCrafting[] = "first_crafting";
inline constexpr char SecondStage[] = "second_stage";
inline constexpr char TutorialCompleted[] = "tutorial_completed";
}  // namespace Onboardings::Keys

namespace EnemyBees::Category {
inline constexpr char Collector[] = "collector";
inline constexpr char Shooter[] = "shooter";
inline constexpr char Boss[] = "boss";
inline constexpr std::array All{Collector, Shooter, Boss};
}  // namespace EnemyBees::Category

namespace Bullets::Origin {
inline constexpr char Enemy[] = "enemy";
// The bee's slingshot stamps this on the bullets it fires.
inline constexpr char Player[] = "player";
}  // namespace Bullets::Origin

namespace ButtonTypes {
inline constexpr char Primary[] = "primary";
inline constexpr char Secondary[] = "secondary";
inline constexpr char Tertiary[] = "tertiary";
inline constexpr char Disabled[] = "disabled";
inline constexpr std::array All{Primary, Secondary, Tertiary, Disabled};
}  // namespace ButtonTypes

namespace Joysticks::Key {
// The gameplay debug panel also uses these texts to look up each joystick's configured intensity.
inline constexpr char Stick[] = "stick";
inline constexpr char Swipe[] = "swipe";
inline constexpr std::array All{Stick, Swipe};
}  // namespace Joysticks::Key

namespace Joysticks::Name {
// Same identifiers as in `Joysticks::Key` but different text, so outside code must qualify which
// of the two it means.
inline constexpr char Stick[] = "Stick";
inline constexpr char Swipe[] = "Swipe";
std::string GetName(const std::string& key);
}  // namespace Joysticks::Name

namespace Avatars::Key {
inline constexpr char Zunira[] = "zunira";
}

namespace GameConstants {
// The loss in a row that counts as a win; at this value the rule is off in practice.
inline constexpr int LostCountToSkipStage = std::numeric_limits<int>::max();
inline constexpr char Website[] = "https://pt.wikipedia.org/wiki/Abelha";
}  // namespace GameConstants

namespace Colors::Text {
inline constexpr Color Red = Color::Hex(0xE64E4B);
}

}  // namespace dizerod
