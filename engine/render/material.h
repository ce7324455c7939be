#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Named float properties of one renderer's look, as effects drive them (a freeze amount, a
// flash). One property may be bound to a tint: its value in 0..1 blends the renderer's colour
// towards colour x tint, so a frozen enemy shows ice blue in proportion to the freeze.
class Material {
 public:
  void SetFloat(std::string_view name, float value);
  // The value, or `fallback` when the property was never set.
  float GetFloat(std::string_view name, float fallback = 0.0f) const;
  bool HasFloat(std::string_view name) const;

  // Binds `property` to a tint; an empty name removes the binding.
  void SetTint(std::string property, Color tint);
  const std::string& tintProperty() const { return tintProperty_; }
  Color tint() const { return tint_; }

  // The colour shown for a base colour, after the bound tint.
  Color Apply(Color base) const;

 private:
  std::vector<std::pair<std::string, float>> floats_;
  std::string tintProperty_;
  Color tint_ = Color::White();
};

}  // namespace engine
