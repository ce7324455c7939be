/*
 * Holds named floats in a small list searched from the front, and uses the one bound to a tint as
 * the strength of that tint.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace engine {

// Overwriting in place keeps each name unique.
void Material::SetFloat(std::string_view name, float value) {
  for (auto& [key, stored] : floats_) {
    if (key == name) {
      stored = value;
      return;
    }
  }
  floats_.emplace_back(std::string(name), value);
}

float Material::GetFloat(std::string_view name, float fallback) const {
  for (const auto& [key, stored] : floats_) {
    if (key == name) return stored;
  }
  return fallback;
}

bool Material::HasFloat(std::string_view name) const {
  return std::any_of(floats_.begin(), floats_.end(),
                     [name](const auto& entry) { return entry.first == name; });
}

void Material::SetTint(std::string property, Color tint) {
  tintProperty_ = std::move(property);
  tint_ = tint;
}

Color Material::Apply(Color base) const {
  if (tintProperty_.empty()) return base;
  // A bound property that was never set reads as 0 and leaves the colour alone. At 0.5, a red of 1
  // under a tint red of 0.2 becomes 0.6.
  const float amount = std::clamp(GetFloat(tintProperty_), 0.0f, 1.0f);
  if (amount == 0.0f) return base;
  const Color tinted{base.r * tint_.r, base.g * tint_.g, base.b * tint_.b, base.a * tint_.a};
  return Lerp(base, tinted, amount);
}

}  // namespace engine
