/*
 * Checks when contacts between sensors begin and end. The fixture's "bee" carries a Toucher that
 * writes down each enter and exit, while the tests move, switch off or destroy the other sensor
 * and step the engine. Take empties the record, so each expectation covers only what came after
 * the last one.
 */
#include "Support/EngineTest.h"

namespace dizerod {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Toucher : Script, IContactListener {
  void OnContactEnter(Sensor& other) override {
    trace.push_back("enter " + other.Body().name);
    if (consumes) other.SetEnabled(false);
  }
  void OnContactExit(Sensor& other) override { trace.push_back("exit " + other.Body().name); }
  Strings Take() { return std::exchange(trace, {}); }

  Strings trace;
  bool consumes = false;
};

class PhysicsTest : public EngineTest {
 protected:
  Sensor& AddSensor(std::string name, Vec2 position, const Sensor::Settings& settings = {.radius = 20}) {
    return Root().AddChild({.name = std::move(name), .position = position}).Add<Sensor>(settings);
  }

  Toucher& bee = AddSensor("bee", {}, {.box = {100, 40}, .touches = 1}).GetNode().Add<Toucher>();
};

TEST_F(PhysicsTest, AContactFollowsTheShapesAndTheLayers) {
  // The box reaches 20 up and the rock reaches down to 25, which leaves a gap of 5.
  Node& rock = AddSensor("rock", {0, 45}).GetNode();
  AddSensor("ghost", {}, {.radius = 20, .layer = 2});
  Step();
  EXPECT_THAT(bee.Take(), IsEmpty());

  // The rock now begins at 45, inside the box's edge at 50. Three steps of touching give a single
  // enter.
  rock.position = {65, 0};
  Step(3);
  EXPECT_THAT(bee.Take(), ElementsAre("enter rock"));
  // Here it begins at 55, past the edge.
  rock.position = {75, 0};
  Step();
  EXPECT_THAT(bee.Take(), ElementsAre("exit rock"));
}

TEST_F(PhysicsTest, AContactEndsWhenTheOtherSideIsSwitchedOffDeactivatedOrDestroyed) {
  Sensor& rock = AddSensor("rock", {});
  Step();
  bee.Take();

  rock.SetEnabled(false);
  // Back on before the next step, yet the contact counts as ended and begun anew.
  rock.SetEnabled(true);
  Step();
  EXPECT_THAT(bee.Take(), ElementsAre("exit rock", "enter rock"));
  rock.GetNode().SetActive(false);
  Step();
  rock.GetNode().SetActive(true);
  Step();
  rock.GetNode().Destroy();
  Step(2);
  EXPECT_THAT(bee.Take(), ElementsAre("exit rock", "enter rock", "exit rock"));
}

TEST_F(PhysicsTest, WhatOneContactUsesUpTouchesNobodyElseInTheSameStep) {
  auto& rival = AddSensor("rival", {100, 0}).GetNode().Add<Toucher>();
  bee.consumes = rival.consumes = true;
  // Pollen spans 45 to 85 and so overlaps the bee, up to 50, and the rival, from 80. These two
  // don't reach each other, so the one entry can only be about pollen.
  AddSensor("pollen", {65, 0});
  Step();
  EXPECT_EQ(bee.trace.size() + rival.trace.size(), 1U);
}

}  // namespace
}  // namespace dizerod
