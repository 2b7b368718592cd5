#pragma once

// What the layouts have room for. They are built to these numbers, and the configuration is held to them.
namespace dizerod::LayoutLimits {

inline constexpr int MapPlaces = 6;
inline constexpr int AnswerRows = 3;
inline constexpr int EquipmentSlots = 3;
inline constexpr int LifePips = 10;
// In one level.
inline constexpr int VictimBees = 3;
inline constexpr int Shooters = 6;

}  // namespace dizerod::LayoutLimits
