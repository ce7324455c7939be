#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;
class GameObject;

// Builds a scene's objects into the world. Runs with creation callbacks held back, so every
// Awake of the scene runs after the whole scene exists.
using SceneBuilder = std::function<void(World&)>;
// Fills a template's root object (components, children) where it is instantiated.
using TemplateBuilder = std::function<void(GameObject& root)>;

// Builders by name; registering a name again replaces its builder.
template <class Builder>
class NamedRegistry {
 public:
  void Register(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
  }
  const Builder* Find(std::string_view name) const {
    const auto it = builders_.find(name);
    return it == builders_.end() ? nullptr : &it->second;
  }
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  // Every registered name, in name order.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    out.reserve(builders_.size());
    for (const auto& entry : builders_)
      out.push_back(entry.first);
    return out;
  }

 private:
  std::map<std::string, Builder, std::less<>> builders_;
};

using SceneRegistry = NamedRegistry<SceneBuilder>;
using TemplateRegistry = NamedRegistry<TemplateBuilder>;

}  // namespace engine
