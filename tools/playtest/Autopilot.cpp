/*
 * Plays a stage by sending touches for two fingers, one on the stick and one on the shoot button.
 * At each look it records what is on the screen, takes the sight from about a quarter of a second
 * ago and carries it forward to the present. From that belief it picks a place to go, weighs the
 * ways there against the dangers, and eases the stick towards the best one. The simulation is only
 * read, and the fingers' state is remembered so that each touch begins and ends once.
 */
#include "Autopilot.h"

#include "Engine/Core/Clock.h"
#include "Engine/Input/Input.h"
#include "Game/Gameplay/Bees/GameBee.h"
#include "Game/Gameplay/Bees/GameSadBee.h"
#include "Game/Gameplay/Bees/GameVictimBee.h"
#include "Game/Gameplay/Enemies/GameEnemyBeeBoss.h"
#include "Game/Gameplay/Enemies/GameEnemyBeeShooter.h"
#include "Game/Gameplay/Field/GameCamera.h"
#include "Game/Gameplay/Joysticks/VirtualControls.h"
#include "Game/Gameplay/Projectiles/GameBullet.h"
#include "Game/Gameplay/Projectiles/GameProjectile.h"

namespace dizerod {
namespace {

constexpr float kReactionSeconds = 0.25f;
constexpr float kAssumedSpeed = 760;
// How long her thumb takes to go most of the way to where she wants it.
constexpr float kThumbSeconds = 0.04f;
constexpr std::uint64_t kFramesALook = 2;
constexpr int kStickFinger = 1;
constexpr int kShootFinger = 2;
constexpr Vec2 kStickCentre{-600, -200};
constexpr float kStickRadius = 120;

Vec2 Clamped(Vec2 point, const Rect& limits) {
  return {std::clamp(point.x, limits.min.x, limits.max.x), std::clamp(point.y, limits.min.y, limits.max.y)};
}

}  // namespace

void Autopilot::Step() {
  // She looks and moves her fingers every second frame from the start of the stage: on a 60 Hz display at
  // the frames that begin a refresh at 30 Hz, so that both play the same game, and at every refresh of a
  // slower one. No thumb changes its push at every frame of 60 Hz; one that did flickered between two ways.
  const std::uint64_t now = Clock::Current().Frame();
  const std::uint64_t framesARefresh = lastRefresh ? now - *lastRefresh : 0;
  // Noted before the early returns, so that a pause does not later pass for one long refresh.
  lastRefresh = now;
  if (!simulation->IsRunning()) return LiftFingers();
  // The fingers stay where they are during a freeze, unlike at the end of a run.
  if (simulation->IsFrozen()) return;
  // Counts back to the frame where the stage began, even if the first call comes late: at engine
  // frame 130 with 0.5 s played, the start is frame 100.
  if (!start) start = now - static_cast<std::uint64_t>(std::lround(simulation->TotalTime() * 60));
  const std::uint64_t frame = now - *start;
  // At 60 Hz a refresh is one frame, so odd frames are skipped. At 30 Hz it is two, so it looks at
  // every refresh, even on an odd frame.
  if (frame % kFramesALook != 0 && framesARefresh < kFramesALook) return;
  const std::uint64_t frames = lastLook ? frame - *lastLook : kFramesALook;
  lastLook = frame;
  if (style == Style::HoldFire) return Shoot(true);
  if (style == Style::FlatOut) return Steer({1, 0});
  Look();
  const std::vector<Thing> things = Believed();
  // Her thumb drifts frame by frame in between.
  for (std::uint64_t i = 0; i < frames; ++i)
    wobble = wobble * 0.96f + Vec2{random.Range(-9.0f, 9.0f), random.Range(-9.0f, 9.0f)};
  // And it slides towards the way that she chooses rather than jumping there.
  const Vec2 wanted = ChooseSteering(things, ChooseTarget(things) + wobble);
  // The share covered depends on the frames gone by, so it does not vary with the refresh rate.
  // Two frames cover 1 - exp(-0.83), about 57% of the way.
  stick += (wanted - stick) * (1 - std::exp(-static_cast<float>(frames) / 60.0f / kThumbSeconds));
  Steer(stick);
  Shoot(style == Style::Play && HasTargetAhead(things));
}

void Autopilot::LiftFingers() {
  Shoot(false);
  // The exchange makes a second call harmless: a finger that is already up sends nothing.
  if (std::exchange(isSteering, false)) Input::Current().Touch(TouchPhase::Cancel, kStickFinger, {});
}

// Spent projectiles, the player's own bullets and sad bees that can't be healed match no case in
// the first chain and fall through to the tests below. Boss comes before Fighter, so something
// that is both counts as a boss.
std::optional<Autopilot::Kind> Autopilot::Classify(IGameUpdatable& updatable) {
  if (const auto* projectile = dynamic_cast<GameProjectile*>(&updatable)) {
    if (!projectile->IsSpent()) return projectile->IsCollectable() ? Kind::Pickup : Kind::Obstacle;
  } else if (const auto* bullet = dynamic_cast<GameBullet*>(&updatable)) {
    if (!bullet->IsFromPlayer()) return Kind::Bullet;
  } else if (const auto* sadBee = dynamic_cast<GameSadBee*>(&updatable)) {
    if (sadBee->CanBeHealed()) return Kind::SadBee;
  }
  if (dynamic_cast<GameEnemyBeeBoss*>(&updatable)) return Kind::Boss;
  if (dynamic_cast<GameEnemyBeeShooter*>(&updatable)) return Kind::Fighter;
  if (dynamic_cast<GameVictimBee*>(&updatable)) return Kind::Victim;
  return std::nullopt;
}

void Autopilot::Look() {
  Sight sight{simulation->TotalTime()};
  for (IGameUpdatable* updatable : simulation->GetUpdatables()) {
    const std::optional<Kind> kind = Classify(*updatable);
    if (!kind) continue;
    // The cast is unchecked, so each type that Classify names has to be a GameActor.
    Thing thing{updatable, *kind, static_cast<GameActor*>(updatable)->Position()};
    if (std::abs(thing.position.x) > 960 || !simulation->camera->CheckLimits(thing.position).IsOnLimits())
      continue;
    // Velocity comes from the same object in the previous sight. The time has to have moved on, or
    // the division would be by zero; something just come into view keeps a velocity of zero.
    for (size_t i = 0; !sights.empty() && sight.time > sights.back().time && i < sights.back().things.size();
         ++i) {
      const Thing& before = sights.back().things[i];
      if (before.identity == updatable)
        thing.velocity = (thing.position - before.position) / (sight.time - sights.back().time);
    }
    sight.things.push_back(thing);
  }
  sights.push_back(std::move(sight));
  // Leaves in front the newest sight that is at least 0.25 s old. At 1.00 s, with sights from
  // 0.70, 0.74 and 0.78 s, the first goes and 0.74 stays. One is always kept, since Believed reads
  // the front.
  while (sights.size() > 1 && sights[1].time <= simulation->TotalTime() - kReactionSeconds)
    sights.pop_front();
}

std::vector<Autopilot::Thing> Autopilot::Believed() const {
  std::vector<Thing> things = sights.front().things;
  // Each thing is taken to have flown straight on: seen at x 500 with a speed of -300, it is
  // believed at 425 after 0.25 s.
  for (Thing& thing : things)
    thing.position += thing.velocity * (simulation->TotalTime() - sights.front().time);
  return things;
}

// The order of the tests is the order of importance: boss, sad bee, a fighter with its victim,
// then pick-ups. The fighter counts only while a victim is in sight too, and is faced from 200 to
// the right of the victim.
Vec2 Autopilot::ChooseTarget(const std::vector<Thing>& things) const {
  const Vec2 bee = simulation->Bee().Position();
  const Rect limits = simulation->Bee().PositionLimits();
  const auto find = [&things](Kind kind) {
    const auto found =
        std::find_if(things.begin(), things.end(), [kind](const Thing& thing) { return thing.kind == kind; });
    return found == things.end() ? nullptr : &*found;
  };
  if (style == Style::AvoidEverything) return limits.min;
  if (const Thing* boss = find(Kind::Boss)) return {-200, boss->position.y + boss->velocity.y * 0.3f};
  if (const Thing* sadBee = find(Kind::SadBee)) return sadBee->position;
  if (const Thing* fighter = find(Kind::Fighter); fighter && find(Kind::Victim)) {
    return {find(Kind::Victim)->position.x + 200, fighter->position.y};
  }

  // The pick-up that it can reach soonest; with none in sight, it drifts to the middle of the field.
  Vec2 target{-300, Lerp(bee.y, limits.Center().y, 0.3f)};
  float soonest = std::numeric_limits<float>::max();
  for (const Thing& thing : things) {
    if (thing.kind != Kind::Pickup || thing.position.x < bee.x - 120) continue;
    // Uses the closing speed: a pick-up 500 away that flies left at 240 takes 500 / (760 + 240) =
    // 0.5 s, and is met 120 further left.
    const float time = glm::distance(bee, thing.position) / (kAssumedSpeed - thing.velocity.x);
    if (time >= soonest) continue;
    soonest = time;
    target = {std::min(thing.position.x + thing.velocity.x * time, 100.0f), thing.position.y};
  }
  return target;
}

// Of the straight way to the target and of twelve ways around, the one with the least trouble.
Vec2 Autopilot::ChooseSteering(const std::vector<Thing>& things, Vec2 target) const {
  constexpr int kEscapes = 12;
  constexpr int kLookAheadSteps = 7;
  constexpr float kStepSeconds = 0.08f;
  const Vec2 bee = simulation->Bee().Position();
  const Rect limits = simulation->Bee().PositionLimits();
  target = Clamped(target, limits);

  Vec2 best;
  float lowestCost = std::numeric_limits<float>::max();
  // Way 0 is the target itself; the others lie 30 degrees apart, 220 away, and are pulled back
  // inside the limits.
  for (int way = 0; way <= kEscapes; ++way) {
    const Vec2 goal =
        way == 0 ? target
                 : Clamped(bee + Direction(360.0f * static_cast<float>(way) / kEscapes) * 220.0f, limits);
    const float distance = glm::distance(bee, goal);
    // A detour starts with its distance from the target as its cost, so without danger the
    // straight way, at 0, wins.
    float cost = glm::distance(goal, target);
    for (int step = 1; step <= kLookAheadSteps; ++step) {
      const float time = kStepSeconds * static_cast<float>(step);
      // Tries seven moments up to 0.56 s ahead. The minimum stops her at the goal: at 60.8 a step,
      // a goal 220 away is reached by the fourth.
      cost += Danger(things, bee + Normalized(goal - bee) * std::min(distance, kAssumedSpeed * time), time);
    }
    if (cost >= lowestCost) continue;
    lowestCost = cost;
    // Full push from 70 away, half at 35, so that she slows down as she arrives.
    best = Normalized(goal - bee) * std::min(distance / 70, 1.0f);
  }
  return best;
}

float Autopilot::Danger(const std::vector<Thing>& things, Vec2 place, float time) const {
  float danger = 0;
  for (const Thing& thing : things) {
    // Pick-ups are harmless only in Play; AvoidEverything dodges them like obstacles.
    const bool isWanted = thing.kind == Kind::Pickup && style == Style::Play;
    if (isWanted || thing.kind == Kind::SadBee || thing.kind == Kind::Victim) continue;
    const float reach = thing.kind == Kind::Boss ? 280 : (thing.kind == Kind::Bullet ? 100 : 125);
    // Each unit inside the reach costs 20, so a bullet 60 away, with a reach of 100, adds 800: far
    // more than a detour of 220.
    danger += 20 * std::max(reach - glm::distance(place, thing.position + thing.velocity * time), 0.0f);
  }
  return danger;
}

bool Autopilot::HasTargetAhead(const std::vector<Thing>& things) const {
  const Vec2 muzzle = simulation->Bee().BulletPosition();
  return std::any_of(things.begin(), things.end(), [muzzle](const Thing& thing) {
    // A size of 0 can never be greater than a distance, so the other kinds are never shot at.
    const float size = thing.kind == Kind::Boss
                           ? 200
                           : (thing.kind == Kind::Fighter || thing.kind == Kind::Obstacle ? 75 : 0);
    return thing.position.x > muzzle.x && std::abs(thing.position.y - muzzle.y) < size;
  });
}

void Autopilot::Steer(Vec2 input) {
  // The finger goes down at the centre on the first call only; later calls just move it.
  if (!std::exchange(isSteering, true)) Input::Current().Touch(TouchPhase::Down, kStickFinger, kStickCentre);
  Input::Current().Touch(TouchPhase::Move, kStickFinger, kStickCentre + input * kStickRadius);
}

void Autopilot::Shoot(bool isHeld) {
  const Node& button = simulation->shootButton->GetNode();
  // A hidden button counts as released, so the finger comes off it. Only a change sends a touch.
  isHeld = isHeld && button.IsActiveInHierarchy();
  if (std::exchange(isShooting, isHeld) == isHeld) return;
  Input::Current().Touch(isHeld ? TouchPhase::Down : TouchPhase::Cancel, kShootFinger,
                         button.WorldRect().Center());
}

}  // namespace dizerod
