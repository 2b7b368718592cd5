/*
 * Keeps colours as floats and does arithmetic on all four channels alike, alpha included. Nothing
 * is clamped on the way, so a sum or difference may leave 0 to 1 until ToByte brings a channel
 * back into range.
 */
#pragma once

#include <cstdint>

namespace dizerod {

// Channels from 0 to 1. The default, opaque white, leaves a sprite as it was painted.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator*(const Color& other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  constexpr Color operator+(const Color& other) const {
    return {r + other.r, g + other.g, b + other.b, a + other.a};
  }
  constexpr Color operator-(const Color& other) const { return *this + other * -1; }
  constexpr bool operator==(const Color&) const = default;
};

constexpr std::uint8_t ToByte(float channel) {
  const float clamped = channel < 0 ? 0 : (channel > 1 ? 1 : channel);
  // Rounds to the nearest byte: 0.5 gives 256 / 2 = 128, where truncating 127.5 would give 127.
  return static_cast<std::uint8_t>(static_cast<int>(clamped * 510 + 1) / 2);
}

}  // namespace dizerod
