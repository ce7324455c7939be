/*
 * Each attack step either fires or cools. With a target and no overheating, Fire draws both beam
 * lines, adds heat and deals the hits that have come due; otherwise the beam goes off and heat
 * drains. Reaching maxHeat_ sets overheated_, which holds fire until the heat is back at 0, so the
 * beam does not stutter around the limit.
 */
#include "game/battle/laser_tower.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"

namespace game {

void LaserTower::Init(const TowerStats& stats) {
  BaseTower::Init(stats);
  maxHeat_ = stats.maxHeat;
  coolPerSecond_ = stats.coolPerSecond;
  heatPerSecond_ = stats.heatPerSecond;
  heat_ = 0.0f;
  overheated_ = false;
  damageTimer_ = 0.0f;
  // The resting widths are kept because Fire overwrites the lines' widths on each step; the
  // flicker scales these and so does not build up.
  if (engine::LineRenderer* core = laserCore.get()) coreWidth_ = core->startWidth();
  if (engine::LineRenderer* glow = laserGlow.get()) glowWidth_ = glow->startWidth();
  SetBeam(false);
}

bool LaserTower::beamOn() const {
  const engine::LineRenderer* core = laserCore.get();
  return core != nullptr && core->enabled();
}

void LaserTower::SetBeam(bool on) {
  if (engine::LineRenderer* core = laserCore.get()) core->SetEnabled(on);
  if (engine::LineRenderer* glow = laserGlow.get()) glow->SetEnabled(on);
}

void LaserTower::CoolDown() {
  // The floor at 0 keeps idle time from storing up spare cooling.
  heat_ = std::max(0.0f, heat_ - coolPerSecond_ * world().time().fixedDeltaTime());
}

void LaserTower::OnTargetLost() {
  SetBeam(false);
  CoolDown();
}

void LaserTower::HandleAttack() {
  if (Target() == nullptr) {
    OnTargetLost();
    return;
  }
  if (!overheated_) {
    Fire();
    return;
  }
  SetBeam(false);
  CoolDown();
  if (heat_ <= 0.0f) overheated_ = false;
}

void LaserTower::Fire() {
  BaseEnemy* target = Target();
  if (target == nullptr) return;
  const float step = world().time().fixedDeltaTime();
  const engine::Vec3 from = FirePoint(0);
  const engine::Vec3 to = target->transform().position();
  const auto t = static_cast<float>(world().time().time());
  const float flicker = std::sin(kFlickerRate * t);
  // Ping-pong of 5 t between 0 and 1.
  const float phase = std::fmod(kGlowPulseRate * t, 2.0f);
  // At t = 0.3 the phase is 1.5, which folds back to 0.5.
  const float cyan = phase <= 1.0f ? phase : 2.0f - phase;
  SetBeam(true);
  if (engine::LineRenderer* core = laserCore.get()) {
    core->SetPositionCount(2);
    core->SetPosition(0, from);
    core->SetPosition(1, to);
    core->SetTextureOffset(core->textureOffset() + kTextureScroll * step);
    core->SetWidth(coreWidth_ * (1.0f + kCoreFlicker * flicker));
  }
  if (engine::LineRenderer* glow = laserGlow.get()) {
    glow->SetPositionCount(2);
    glow->SetPosition(0, from);
    glow->SetPosition(1, to);
    glow->SetTextureOffset(glow->textureOffset() + kTextureScroll * step);
    glow->SetWidth(glowWidth_ * (1.0f + kGlowFlicker * flicker));
    glow->SetColor({cyan, 1.0f, 1.0f, 1.0f});
  }
  heat_ += heatPerSecond_ * step;
  if (heat_ >= maxHeat_) {
    overheated_ = true;
    SetBeam(false);
    damageTimer_ = 0.0f;
  }
  damageTimer_ += step;
  const float interval = FireRate();
  // A zero interval would never leave the loop: it hits once per step instead.
  if (!(interval > 0.0f)) {
    target->TakeDamge(Damage());
    return;
  }
  // The remainder carries over, so the average rate holds: with steps of 0.02 and an interval of
  // 0.05, the third step reaches 0.06, hits once and keeps 0.01. An interval shorter than a step
  // can give several hits in one step.
  while (damageTimer_ >= interval) {
    damageTimer_ -= interval;
    target->TakeDamge(Damage());
  }
}

}  // namespace game
