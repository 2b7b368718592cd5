#pragma once

#include "Engine/Scene/Node.h"

namespace dizerod {

struct AreaInfo {
  bool enabled = false;
  // Added to the device's inset, on a device that has one.
  float offset = 0;
};

// Stretches its node over the parent, clear of the notches at two opposite edges. With both edges
// enabled they get the larger inset, so that the content stays centred.
//
// It follows the device from frame to frame, since a phone can be turned over while a screen is up.
class SafeArea : public Script {
 public:
  struct Distances {
    float first = 0;
    float second = 0;
    bool operator==(const Distances&) const = default;
  };

 protected:
  SafeArea(AreaInfo first, AreaInfo second) : first(first), second(second) {}

  Distances Calculate(float firstInset, float secondInset) const;
  virtual Insets Margin() const = 0;

 private:
  void OnCreate() override { Restore(); }
  void OnLateUpdate() override { Restore(); }
  void Restore();

  AreaInfo first;
  AreaInfo second;
};

class SafeAreaHorizontal : public SafeArea {
 public:
  SafeAreaHorizontal(AreaInfo leftAreaInfo, AreaInfo rightAreaInfo) : SafeArea(leftAreaInfo, rightAreaInfo) {}

  // Left and right.
  Distances CalculateWidth() const;

 private:
  Insets Margin() const override;
};

class SafeAreaVertical : public SafeArea {
 public:
  SafeAreaVertical(AreaInfo topAreaInfo, AreaInfo bottomAreaInfo) : SafeArea(topAreaInfo, bottomAreaInfo) {}

  // Top and bottom.
  Distances CalculateWidth() const;

 private:
  Insets Margin() const override;
};

}  // namespace dizerod
