/*
 * Mirrors each sensor as a Box2D body and turns Box2D's contact events into listener calls. The
 * sensors' enabling only lists them; it is Step that places and switches on their bodies. Contacts
 * reach `queued` through World, both while Box2D steps and when a body is switched off or
 * destroyed, and Step hands them out afterwards.
 */
#include "Engine/Physics/Physics.h"

#include <box2d/box2d.h>

#include "Engine/Scene/Scene.h"

namespace dizerod {
namespace {

// A radius of 50 units reaches Box2D as 0.5.
constexpr float kUnitsPerMetre = 100;

b2Vec2 ToMetres(Vec2 units) {
  return {units.x / kUnitsPerMetre, units.y / kUnitsPerMetre};
}

Sensor* SensorOf(b2Fixture* fixture) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer.
  return reinterpret_cast<Sensor*>(fixture->GetUserData().pointer);
}

void Notify(const Sensor& sensor, Sensor& other, bool isBeginning) {
  const Node& body = sensor.Body();
  // Checked on each pass, as a listener may destroy the body or add scripts to it.
  for (size_t i = 0; !body.IsDestroyed() && i < body.Scripts().size(); ++i) {
    auto* listener = dynamic_cast<IContactListener*>(body.Scripts()[i].get());
    if (!listener) continue;
    Guarded([&] {
      if (isBeginning) {
        listener->OnContactEnter(other);
      } else {
        listener->OnContactExit(other);
      }
    });
  }
}

}  // namespace

struct Physics::World : b2ContactListener {
  // Points at the vector that Physics owns, which outlives this World because `world` is declared
  // after it. Swapping the contents in Step leaves the pointer valid.
  explicit World(std::vector<Contact>& queued) : queued(&queued) { box2d.SetContactListener(this); }

  void BeginContact(b2Contact* contact) override { Queue(*contact, true); }
  void EndContact(b2Contact* contact) override { Queue(*contact, false); }

  void Queue(b2Contact& contact, bool isBeginning) const {
    // The contact holds Refs, so both sensors stay in memory until it is delivered.
    queued->push_back({SensorOf(contact.GetFixtureA()), SensorOf(contact.GetFixtureB()), isBeginning});
  }

  b2Body* CreateShape(Sensor& sensor) {
    const Sensor::Settings& settings = sensor.GetSettings();
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef fixture;
    if (settings.radius > 0) {
      circle.m_radius = settings.radius / kUnitsPerMetre;
      fixture.shape = &circle;
    } else {
      const b2Vec2 half = ToMetres(settings.box / 2.0f);
      // SetAsBox takes half sizes: a box of 80 by 40 units becomes 0.4 by 0.2.
      box.SetAsBox(half.x, half.y);
      fixture.shape = &box;
    }
    fixture.isSensor = true;
    fixture.filter.categoryBits = settings.layer;
    fixture.filter.maskBits = settings.touches;
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&sensor);

    // Two sensors meet only on dynamic bodies that stay awake.
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.allowSleep = false;
    // Otherwise it could meet others at the origin before Step has moved it to its node.
    definition.enabled = false;
    b2Body* body = box2d.CreateBody(&definition);
    // Box2D clones the shape, so the local circle or box may go out of scope.
    body->CreateFixture(&fixture);
    return body;
  }

  std::vector<Contact>* queued;
  b2World box2d{{0, 0}};
};

Physics::Physics() : world(std::make_unique<World>(queued)) {}

Physics::~Physics() = default;

void Physics::Enable(Sensor& sensor) {
  if (!sensor.shape) sensor.shape = world->CreateShape(sensor);
  enabled.push_back(&sensor);
}

void Physics::Disable(Sensor& sensor) {
  // Box2D ends the body's contacts at once, which queues their exits. The body is kept for the
  // next Enable.
  sensor.shape->SetEnabled(false);
  std::erase(enabled, &sensor);
}

void Physics::Remove(Sensor& sensor) {
  // A sensor that was never enabled has no body.
  if (sensor.shape) world->box2d.DestroyBody(std::exchange(sensor.shape, nullptr));
}

void Physics::Step() {
  for (Sensor* sensor : enabled) {
    const Vec2 position = sensor->GetNode().WorldPosition();
    // A sensor switched on again where it last stood has not moved, but its body must still be
    // enabled.
    if (std::exchange(sensor->lastPosition, position) == position && sensor->shape->IsEnabled()) continue;
    sensor->shape->SetTransform(ToMetres(position), 0);
    sensor->shape->SetEnabled(true);
  }
  // A step of no time finds the contacts and skips the solver.
  world->box2d.Step(0, 0, 0);

  // Listeners may switch off or destroy sensors, which queues new contacts. Those land in the
  // other vector and wait for the next step, so this loop is not disturbed.
  delivering.swap(queued);
  for (const auto& [first, second, isBeginning] : delivering) {
    // An earlier contact of this step may have used one of them up.
    if (isBeginning && !(first->IsRunning() && second->IsRunning())) continue;
    Notify(*first, *second, isBeginning);
    Notify(*second, *first, isBeginning);
  }
  delivering.clear();
}

}  // namespace dizerod
