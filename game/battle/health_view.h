#pragma once

#include "engine/core/component.h"

namespace game {

// What a Health shows its state on. The battle interface implements it (HealthBarUI), so the
// battle's health component never depends on the interface layer.
class HealthView : public engine::Component {
 public:
  // Gets ready to be shown: finds its camera, faces it.
  virtual void InitView() = 0;
  virtual void SetHealth(float health, float maxHealth) = 0;
};

}  // namespace game
