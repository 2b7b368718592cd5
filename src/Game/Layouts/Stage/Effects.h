#pragma once

#include "Game/Gameplay/Utils/ParticleEffect.h"

namespace dizerod::StageLayouts {

// Each adds a child at `position` that plays the effect when asked to.
ParticleEffect& AddEffect(Node& parent, Vec2 position, const std::vector<ParticleSettings>& systems);
ParticleEffect& AddHitEffect(Node& parent, Vec2 position = {}, float scale = 1);
ParticleEffect& AddDefeatEffect(Node& parent);
ParticleEffect& AddShotEffect(Node& parent, Vec2 position);
ParticleEffect& AddShieldBurst(Node& parent);

// These are over by the time that their projectile is taken away.
ParticleEffect& AddPickupEffect(Node& parent, Color color);
ParticleEffect& AddBreakEffect(Node& parent, const Sprite& debris);

}  // namespace dizerod::StageLayouts
