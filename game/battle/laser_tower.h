#pragma once

#include "engine/core/ref.h"
#include "engine/render/line_renderer.h"
#include "game/battle/base_tower.h"

namespace game {

// A beam that damages its target directly, once per fire interval while it is on. The beam
// heats the tower; at its limit it goes off and the tower cools until it is cold again. Heat,
// cooling and hits count fixed steps.
class LaserTower : public BaseTower {
 public:
  // The beam's look: the texture slides, the widths flicker, the glow pulses cyan to white.
  static constexpr float kTextureScroll = -3.0f;
  static constexpr float kFlickerRate = 30.0f;
  static constexpr float kCoreFlicker = 0.07f;
  static constexpr float kGlowFlicker = 0.049f;
  static constexpr float kGlowPulseRate = 5.0f;

  // Template data.
  engine::Ref<engine::LineRenderer> laserCore;
  engine::Ref<engine::LineRenderer> laserGlow;
  engine::Vec2 detectDirection;

  void Init(const TowerStats& stats) override;
  // One fixed step of the attack: beam on a live target while not overheated, else cooling.
  void HandleAttack();
  void CoolDown();

  engine::Vec2 DetectDirectiom() const { return detectDirection; }
  float heat() const { return heat_; }
  bool overheated() const { return overheated_; }
  bool beamOn() const;

 protected:
  void Fire() override;
  void Attack() override { HandleAttack(); }
  void OnTargetLost() override;

 private:
  void SetBeam(bool on);

  float heat_ = 0.0f;
  bool overheated_ = false;
  float maxHeat_ = 0.0f;
  float coolPerSecond_ = 0.0f;
  float heatPerSecond_ = 0.0f;
  float damageTimer_ = 0.0f;
  float coreWidth_ = 0.0f;
  float glowWidth_ = 0.0f;
};

}  // namespace game
