#pragma once

#include <cstdint>
#include <string>

#include "Engine/Animation/Clip.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Physics/Sensor.h"
#include "Game/Gameplay/Field/HealthBar.h"

// What the layouts of a stage share.
namespace dizerod::StageLayouts {

// The bees are painted larger than they fly.
inline constexpr float kBeeScale = 0.8f;

inline constexpr float kZuniraStartX = -400;

// What is drawn over the meadow and the controls, back to front. The field reaches every corner of a
// wide screen, so the actors pass in front of the controls, which would otherwise hide them.
inline constexpr int kActorOrder = 1;
inline constexpr int kZuniraOrder = 2;
inline constexpr int kSignOrder = 3;
inline constexpr int kBarOrder = 4;
inline constexpr int kWarningOrder = 5;
inline constexpr int kOverStageOrder = 6;

inline constexpr Color kBarGreen = Color::Hex(0x8FE060);
inline constexpr Color kBarHoney = Color::Hex(0xFFD23F);
inline constexpr Color kBarBerry = Color::Hex(0xFF6B60);
inline constexpr Color kPink = Color::Hex(0xFF8FB1);

enum class ContactLayer : std::uint8_t {
  Player,
  Victim,
  Collector,
  Fighter,
  HealingZone,
  Pickup,
  Hazard,
  PlayerBullet,
  EnemyBullet
};

// A trigger area on `node` that meets only the layers that can matter to its own. It belongs to `body`.
Sensor& AddTrigger(Node& node, Node& body, ContactLayer layer, Sensor::Settings shape);

void AddLoop(Node& node, std::vector<Clip::Track> tracks);
// Grows by `amount` and shrinks again, for ever.
void AddPulse(Node& node, float amount, float period);
// Pops up whenever the node is shown.
void AddPopIn(Node& node);

// A bee that bobs and beats her wings. Faces and gear go on top, as further layers of `layers`.
struct BeeFigure {
  // Free to be tilted and moved.
  Node& pose;
  Node& layers;
  Image& body;
};
BeeFigure AddBee(Node& parent, const std::string& folder, float wingPeriod = 0.14f);

HealthBar& AddHealthBar(Node& parent, const Placement& placement, Color fill);
// A small one over an actor's head.
HealthBar& AddActorBar(Node& actor, Vec2 position, float width, Color fill);

// A child at `offset` from its parent, or as near to that as leaves a box of `size` inside the safe area.
Node& AddKeptOnScreen(Node& parent, Vec2 offset, Vec2 size);

// How many others of its kind came before an actor, so that it can take a column of its own.
template <class T>
float EarlierOfKind(const Node& actor) {
  return static_cast<float>(actor.Parent()->GetAllInChildren<T>().size() - 1);
}

}  // namespace dizerod::StageLayouts
